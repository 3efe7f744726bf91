#include "MessageBox.h"

#include "CaptionedDialog.h"
#include "DialogText.h"
#include "WindowOverlay.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QLayout>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

namespace msgbox {
namespace {

// The box's text, icon and buttons, the buttons labelled in the tool's
// language.
void Fill(QMessageBox &box, const QString &text, Icon icon, Buttons buttons)
{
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
    for (const auto &[button, label] : labels) {
        if (QAbstractButton *b = box.button(button))
            b->setText(DlgText(label));
    }
}

Answer AnswerFor(int result, Buttons buttons)
{
    switch (result) {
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

// Qt's box inside the tool's captioned frame, the caption on its bar,
// laid over the owner's window (Wayland, see WindowOverlay).
class OverlayMessageBox : public CaptionedDialog
{
public:
    OverlayMessageBox(QWidget *parent, const QString &text, Icon icon, Buttons buttons)
        : CaptionedDialog(parent)
    {
        setObjectName(QStringLiteral("messageBox"));
        SetCaption(caption());
        auto *layout = new QVBoxLayout(Body());
        layout->setContentsMargins(0, 0, 0, 0);
        m_pBox = new QMessageBox(Body());
        m_pBox->setWindowFlags(Qt::Widget);
        Fill(*m_pBox, text, icon, buttons);
        layout->addWidget(m_pBox);
        // The box ends with the code of its button; the frame hands it on.
        connect(m_pBox, &QDialog::finished, this, &QDialog::done);
        m_pBox->show();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        CaptionedDialog::showEvent(event);
        // The box takes its final size as it shows: the frame follows.
        Fit();
        QTimer::singleShot(0, this, [this] { Fit(); });
    }

private:
    void Fit()
    {
        if (QLayout *inner = Body()->layout())
            inner->activate();
        Body()->updateGeometry();
        if (layout())
            layout()->activate();
        resize(sizeHint().expandedTo(minimumSizeHint()));
        if (Overlay())
            Overlay()->Place();
    }

    QMessageBox *m_pBox = nullptr;
};

class QtPresenter : public Presenter
{
public:
    Answer show(QWidget *parent, const QString &text, Icon icon, Buttons buttons) override
    {
        if (WindowOverlay::Wanted(parent)) {
            OverlayMessageBox box(parent, text, icon, buttons);
            return AnswerFor(box.exec(), buttons);
        }
        QMessageBox box(parent);
        Fill(box, text, icon, buttons);
        return AnswerFor(box.exec(), buttons);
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
