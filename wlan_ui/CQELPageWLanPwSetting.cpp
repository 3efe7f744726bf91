/*
 * Builds and runs a small modal-style password dialog around one line edit. The constructor lays
 * out the widgets and hooks the edit twice: an event filter sees each key before the edit does,
 * and textChanged drives the byte counter when there is a limit. The edit's echo mode is the
 * shared state that the check box changes and the character bubble reads. The typed text reaches
 * value() through accept(), which first asks the optional check.
 */
#include "CQELPageWLanPwSetting.h"

#include "CButtonST.h"
#include "CSplashScreenEx.h"
#include "DialogText.h"
#include "LogScope.h"
#include "MaskedTextValidator.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QVBoxLayout>

namespace {

// The edit masks with '*' on every platform, and never shows the last typed
// character in clear for a moment.
class AsteriskStyle : public QProxyStyle
{
public:
    // Only these two hints are replaced; the rest go to QProxyStyle, so the edit otherwise keeps
    // the look of the underlying style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

CQELPageWLanPwSetting::CQELPageWLanPwSetting(QWidget *parent, int lockFlag, const QString &value,
                                             const QString &title, int maxLength)
    : CaptionedDialog(parent)
    , m_nLockFlag(lockFlag)
    , m_nMaxLength(maxLength)
    , m_strValue(value)
{
    LogScope scope("CQELPageWLanPwSetting::OnInitDialog");
    setObjectName(QStringLiteral("passwordDialog230"));
    SetCaption(title);

    auto *layout = new QVBoxLayout(Body());
    auto *group = new QGroupBox(Body());
    auto *groupLayout = new QVBoxLayout(group);
    m_pEdit = new QLineEdit(group);
    m_pEdit->setObjectName(QStringLiteral("editPassword1167"));
    // QWidget::setStyle does not take ownership, so the style is made a child of the edit and is
    // deleted with it.
    auto *style = new AsteriskStyle;
    style->setParent(m_pEdit);
    m_pEdit->setStyle(style);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setBold(true);
    fixed.setPixelSize(EDIT_FONT_HEIGHT);
    m_pEdit->setFont(fixed);
    m_pEdit->setEchoMode(QLineEdit::Password);
    // Typing stops at the limit, counted in bytes as the value is stored; a
    // longer initial value stays whole and may only get shorter.
    m_pEdit->setText(value);
    // QLineEdit's own maximum length counts characters, which would let through too many bytes:
    // four "é" are 4 characters but 8 bytes in UTF-8.
    if (m_nMaxLength > 0)
        m_pEdit->setValidator(new MaskedTextValidator(QString(), m_nMaxLength, m_pEdit));
    m_pEdit->installEventFilter(this);
    // Room for 24 mask characters. This has to follow setFont, because the width is measured with
    // the edit's current font.
    m_pEdit->setMinimumWidth(m_pEdit->fontMetrics().horizontalAdvance(QLatin1Char('*')) * 24);
    auto *editRow = new QHBoxLayout;
    editRow->addWidget(m_pEdit, 1);
    // Without a limit m_pCount stays null, so UpdateCount, which uses it unchecked, is connected
    // and called only in here. The direct call is needed because the initial text was set before
    // the connection existed.
    if (m_nMaxLength > 0) {
        m_pCount = new QLabel(group);
        m_pCount->setObjectName(QStringLiteral("labelPasswordCount"));
        m_pCount->setTextFormat(Qt::PlainText);
        editRow->addWidget(m_pCount);
        connect(m_pEdit, &QLineEdit::textChanged, this, &CQELPageWLanPwSetting::UpdateCount);
        UpdateCount();
    }
    groupLayout->addLayout(editRow);
    layout->addWidget(group);

    auto *bottom = new QHBoxLayout;
    m_pShowPassword = new QCheckBox(DlgText("Show Password"), Body());
    m_pShowPassword->setObjectName(QStringLiteral("checkShowPassword1168"));
    m_pShowPassword->setChecked(false);
    m_pShowPassword->setEnabled(m_nLockFlag == 0);
    connect(m_pShowPassword, &QCheckBox::toggled, this, &CQELPageWLanPwSetting::OnShowPasswordToggled);
    bottom->addWidget(m_pShowPassword);
    bottom->addStretch(1);
    AddOkCancelButtons(bottom, &m_pBtnOk, &m_pBtnCancel);
    layout->addLayout(bottom);
}

void CQELPageWLanPwSetting::showEvent(QShowEvent *event)
{
    CaptionedDialog::showEvent(event);
    // The focus goes to the edit with nothing selected; after the dialog's
    // own first focus, which would select the whole text.
    m_pEdit->setFocus(Qt::OtherFocusReason);
    // The dialog is the context object of the queued call, so Qt drops the call if the dialog is
    // destroyed before it runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pEdit->deselect();
            m_pEdit->end(false);
        },
        Qt::QueuedConnection);
}

// m_strValue changes only here, after the check agreed, so a cancelled dialog still reports the
// initial value. A refusal returns before the base accept(), which is what keeps the dialog open.
// With no check set, any text is taken.
void CQELPageWLanPwSetting::accept()
{
    const QString typed = m_pEdit->text();
    if (m_check && !m_check(typed)) {
        // Refused: the check has said why; the text stays for correcting.
        m_pEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_strValue = typed;
    CaptionedDialog::accept();
}

// Counts the UTF-8 bytes, not the characters: "café" under a limit of 8 shows "5/8". A text
// exactly at the limit keeps the normal colour; a longer initial value, say 10 bytes, shows "10/8"
// in red until it is shortened.
void CQELPageWLanPwSetting::UpdateCount()
{
    const int bytes = int(m_pEdit->text().toUtf8().size());
    m_pCount->setText(QStringLiteral("%1/%2").arg(bytes).arg(m_nMaxLength));
    QPalette palette = m_pCount->palette();
    // The normal colour comes from the dialog's palette, since the label's own may still hold the
    // red of an earlier call.
    palette.setColor(QPalette::WindowText, bytes > m_nMaxLength ? QColor(Qt::red) : this->palette().color(QPalette::WindowText));
    m_pCount->setPalette(palette);
}

// Only the display changes: text() returns the real characters in both modes, so the counter and
// accept() are unaffected.
void CQELPageWLanPwSetting::OnShowPasswordToggled(bool shown)
{
    m_pEdit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}

// Returning true swallows the key before the edit gets it; other events go on through the base
// class.
bool CQELPageWLanPwSetting::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Blanks cannot be typed (pasting keeps them).
        if (key->key() == Qt::Key_Space)
            return true;
        const QString text = key->text();
        // Arrow keys carry no text and Enter no printable one, so neither flashes. Shift is left
        // out of the modifier test so that capitals do.
        if (key->key() != Qt::Key_Backspace && text.size() == 1 && text.at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            ShowCharacterBubble(text.at(0));
    }
    return CaptionedDialog::eventFilter(watched, event);
}

// The bubble is built on the first call and then reused; as a child of the dialog it goes away
// with it.
void CQELPageWLanPwSetting::ShowCharacterBubble(QChar typed)
{
    if (!m_pBubble) {
        m_pBubble = new CSplashScreenEx(this);
        m_pBubble->setObjectName(QStringLiteral("characterBubble"));
        QPixmap square(BUBBLE_SIZE, BUBBLE_SIZE);
        square.fill(Qt::black);
        m_pBubble->SetBitmap(square, QColor(255, 0, 255));
        QFont font;
        font.setFamilies({QStringLiteral("Impact"), QStringLiteral("Anton"), QStringLiteral("DejaVu Sans Condensed"),
                          QStringLiteral("DejaVu Sans")});
        font.setPointSize(BUBBLE_FONT_POINTS);
        font.setWeight(QFont::Normal);
        m_pBubble->SetTextFont(font);
        m_pBubble->SetTextColor(Qt::white);
        m_pBubble->SetTextFormat(Qt::AlignCenter);
    }
    // The key lands at once; the bubble runs beside it from the event loop.
    const QChar shown = m_pEdit->echoMode() == QLineEdit::Normal ? typed : MASK_CHARACTER;
    // Centred again for each key, as the dialog may have been moved. One flash takes 100 + 10 +
    // 100 = 210 ms.
    m_pBubble->CenterOn(frameGeometry());
    m_pBubble->Flash(QString(shown), BUBBLE_FADE_IN_MS, BUBBLE_HOLD_MS, BUBBLE_FADE_OUT_MS);
}
