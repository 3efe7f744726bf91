/*
 * Builds a frameless white dialog as nested layouts: a thin box fills the window, and inside it
 * the caption bar keeps its height while the body takes the rest. Subclasses fill the body once
 * this constructor has run, and can add OK and Cancel buttons whose clicks end the dialog through
 * accept and reject. The overlay pointer, settled at construction and possibly null, decides what
 * showing does later.
 */
#include "CaptionedDialog.h"

#include "CButtonST.h"
#include "CQELStaticControl.h"
#include "DialogText.h"
#include "FormParts.h"
#include "WindowOverlay.h"

#include <QFrame>
#include <QVBoxLayout>

CaptionedDialog::CaptionedDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // White everywhere: labels, check boxes and group boxes draw on it.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    QFrame *frame = AddBoxFrame(this);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);

    m_pCaption = new CQELStaticControl(frame);
    m_pCaption->setObjectName(QStringLiteral("captionBar1125"));
    // The title in the button-face colour on the band, as on the main window.
    m_pCaption->SetTextColor(QPalette().color(QPalette::Button));
    m_pCaption->SetFontAttributes(CAPTION_FONT_HEIGHT, CAPTION_FONT_WEIGHT, QStringLiteral("Verdana"));
    m_pCaption->SetDragsWindow(true);
    // 14 + 10 makes the bar at least 24 pixels high; with the Fixed policy, spare height goes to
    // the body.
    m_pCaption->setMinimumHeight(CAPTION_FONT_HEIGHT + 10);
    m_pCaption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    inner->addWidget(m_pCaption);

    m_pBody = new QWidget(frame);
    m_pBody->setObjectName(QStringLiteral("dialogBody"));
    inner->addWidget(m_pBody, 1);

    m_pOverlay = WindowOverlay::AttachIfWanted(this, parent);
}

void CaptionedDialog::setVisible(bool visible)
{
    // Only a change from hidden to shown prepares the overlay, before the base class shows the
    // window; a repeated setVisible(true) skips it.
    if (visible && m_pOverlay && !isVisible())
        m_pOverlay->Prepare();
    QDialog::setVisible(visible);
}

void CaptionedDialog::SetCaption(const QString &title)
{
    m_pCaption->SetText(title);
    setWindowTitle(title);
}

QString CaptionedDialog::Caption() const
{
    return m_pCaption->Text();
}

// Both out-pointers are written unconditionally, so neither may be null. Cancel gives up
// autoDefault so that focusing it does not make it the default in place of OK.
void CaptionedDialog::AddOkCancelButtons(QBoxLayout *row, CButtonST **ok, CButtonST **cancel)
{
    *ok = new CButtonST(DlgText("OK"), Body());
    (*ok)->SetIcon(CButtonST::ICON_SAVE);
    (*ok)->setObjectName(QStringLiteral("btnOk1126"));
    (*ok)->setDefault(true);
    *cancel = new CButtonST(DlgText("Cancel"), Body());
    (*cancel)->SetIcon(CButtonST::ICON_CANCEL);
    (*cancel)->setObjectName(QStringLiteral("btnCancel1127"));
    (*cancel)->setAutoDefault(false);
    row->addWidget(*ok);
    row->addWidget(*cancel);
    connect(*ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(*cancel, &QPushButton::clicked, this, &QDialog::reject);
}
