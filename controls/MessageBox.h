#pragma once

#include <QList>
#include <QString>

class QWidget;

// Every message box of the tool goes through here. The Qt side shows a
// QMessageBox; tests install a ScriptedMessageBox that answers from a list
// and records the exact texts shown.
namespace msgbox {

enum class Icon { None, Information, Warning, Error, Question };
// YesNoDefaultNo: Yes and No with No as the default button, for questions
// where Enter must not accept a risk.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class Answer { Ok, Cancel, Yes, No };

class Presenter
{
public:
    virtual ~Presenter() = default;
    virtual Answer show(QWidget *parent, const QString &text, Icon icon, Buttons buttons) = 0;
};

// Shows a message with the current presenter. The caption is the tool's.
Answer show(QWidget *parent, const QString &text, Icon icon = Icon::None,
            Buttons buttons = Buttons::Ok);

// The caption of every box: the tool's name in the current language. Kept
// here rather than as the application's display name, which the window
// system would append to every window title.
void setCaption(const QString &caption);
QString caption();

// Replaces the presenter; nullptr restores the QMessageBox one. The caller
// keeps ownership.
void setPresenter(Presenter *presenter);

// What a scripted presenter saw.
struct Shown
{
    QString text;
    Icon icon;
    Buttons buttons;
};

// For tests: answers from a queue (the first button's answer when the queue
// is empty: Ok or Yes) and records every message.
class ScriptedMessageBox : public Presenter
{
public:
    ScriptedMessageBox() { setPresenter(this); }
    ~ScriptedMessageBox() override { setPresenter(nullptr); }

    void setNextAnswers(const QList<Answer> &answers) { m_answers = answers; }
    QList<Shown> shown;

    QStringList texts() const
    {
        QStringList list;
        for (const Shown &s : shown)
            list << s.text;
        return list;
    }

    Answer show(QWidget *, const QString &text, Icon icon, Buttons buttons) override
    {
        shown.append({text, icon, buttons});
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        return (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel || buttons == Buttons::YesNoDefaultNo)
                   ? Answer::Yes
                   : Answer::Ok;
    }

private:
    QList<Answer> m_answers;
};

} // namespace msgbox
