#pragma once

#include "CaptionedDialog.h"

#include <QString>
#include <functional>

class CButtonST;
class CSplashScreenEx;
class QCheckBox;
class QLabel;
class QLineEdit;

// The password entry dialog of the grid's password items: the value masked
// with '*' in a bold fixed-pitch edit, "Show Password" (unless locked) to
// see it in clear, the space bar refused (pasted blanks stay). Every typed
// character flashes in a small black bubble over the dialog: the character
// itself while "Show Password" is ticked, a '*' otherwise, so the bubble
// never shows what the edit hides.
class CQELPageWLanPwSetting : public CaptionedDialog
{
    Q_OBJECT
public:
    static constexpr int EDIT_FONT_HEIGHT = 14;
    static constexpr int BUBBLE_SIZE = 32;
    static constexpr int BUBBLE_FONT_POINTS = 13;
    static constexpr int BUBBLE_FADE_IN_MS = 100;
    static constexpr int BUBBLE_HOLD_MS = 10;
    static constexpr int BUBBLE_FADE_OUT_MS = 100;
    static constexpr QChar MASK_CHARACTER = QLatin1Char('*');

    // lockFlag != 0 disables "Show Password"; maxLength > 0 limits typing to
    // that many bytes in UTF-8, counted beside the edit as "n/maxLength" (an
    // initial value that is longer stays whole).
    CQELPageWLanPwSetting(QWidget *parent, int lockFlag, const QString &value, const QString &title, int maxLength);

    // Run on OK with the text typed: when it refuses (after showing why),
    // the dialog stays open with the text as typed.
    void SetValueCheck(std::function<bool(const QString &)> check) { m_check = std::move(check); }

    // The text the dialog ended with OK on (the initial value before).
    QString value() const { return m_strValue; }

    int LockFlag() const { return m_nLockFlag; }
    int MaxLength() const { return m_nMaxLength; }
    QLineEdit *Edit() const { return m_pEdit; }
    QCheckBox *ShowPasswordCheck() const { return m_pShowPassword; }
    // "n/max" beside the edit; nullptr without a limit.
    QLabel *CountLabel() const { return m_pCount; }
    CButtonST *OkButton() const { return m_pBtnOk; }
    CButtonST *CancelButton() const { return m_pBtnCancel; }
    // The character bubble; nullptr until the first character was typed.
    CSplashScreenEx *Bubble() const { return m_pBubble; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void OnShowPasswordToggled(bool shown);
    void ShowCharacterBubble(QChar typed);
    void UpdateCount();

    int m_nLockFlag = 0;
    int m_nMaxLength = 0;
    QString m_strValue;
    QLineEdit *m_pEdit = nullptr;
    QLabel *m_pCount = nullptr;
    std::function<bool(const QString &)> m_check;
    QCheckBox *m_pShowPassword = nullptr;
    CButtonST *m_pBtnOk = nullptr;
    CButtonST *m_pBtnCancel = nullptr;
    CSplashScreenEx *m_pBubble = nullptr;
};
