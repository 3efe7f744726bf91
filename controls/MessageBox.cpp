/*
 * Sends messages through one replaceable presenter and returns the user's answer. show() uses the
 * presenter set by setPresenter, or the built-in QMessageBox one when none is set. The caption is
 * shared state too; the built-in presenter reads it while building a box, so a new caption counts
 * from the next box on.
 */
#include "MessageBox.h"

#include "DialogText.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>

namespace msgbox {
namespace {

class QtPresenter : public Presenter
{
public:
    Answer show(QWidget *parent, const QString &text, Icon icon, Buttons buttons) override
    {
        QMessageBox box(parent);
        // Printers supply some of these texts: never let them render as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.setWindowTitle(caption());
        switch (icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Error: box.setIcon(QMessageBox::Critical); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        }
        switch (buttons) {
        case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case Buttons::YesNoDefaultNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::No);
            break;
        }
        // Qt's own catalogue is not loaded: label the buttons in the tool's language.
        const std::pair<QMessageBox::StandardButton, const char *> labels[] = {
            {QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Cancel"},
            {QMessageBox::Yes, "Yes"}, {QMessageBox::No, "No"}};
        // button() returns null for a standard button this box does not have, so one table serves
        // every choice: an Ok box matches one entry, a YesNoCancel box three. The text named here
        // is the label and hides the message parameter.
        for (const auto &[button, text] : labels) {
            if (QAbstractButton *b = box.button(button))
                b->setText(DlgText(text));
        }
        // exec() runs a nested event loop: the caller waits here, but timers and other events are
        // still delivered.
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Ok: return Answer::Ok;
        default:
            // Closed without a button: the safe answer.
            return buttons == Buttons::Ok ? Answer::Ok
                   : (buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo) ? Answer::No
                                                                                        : Answer::Cancel;
        }
    }
};

// Holds no state of its own, so one instance serves all boxes.
QtPresenter g_qtPresenter;
Presenter *g_presenter = nullptr;
QString g_caption;

} // namespace

Answer show(QWidget *parent, const QString &text, Icon icon, Buttons buttons)
{
    // Chosen anew at each call, so a presenter set or removed in between counts at once.
    Presenter *p = g_presenter ? g_presenter : &g_qtPresenter;
    return p->show(parent, text, icon, buttons);
}

void setCaption(const QString &text)
{
    g_caption = text;
}

QString caption()
{
    return g_caption;
}

void setPresenter(Presenter *presenter)
{
    // Only the pointer is kept, so a presenter must be replaced before it is destroyed.
    // ScriptedMessageBox does this in its destructor, which brings back the QMessageBox one and
    // not a presenter that was installed earlier.
    g_presenter = presenter;
}

} // namespace msgbox
