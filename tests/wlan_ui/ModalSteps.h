#pragma once

#include <QDialog>
#include <QTimer>
#include <QtTest>

// Runs 'steps' inside a dialog's modal loop once the dialog is on screen.
// Steps are meant to end the dialog; one they leave open is ended with
// STEPS_LEFT_OPEN, so a failing step cannot leave the test waiting forever.
inline constexpr int STEPS_LEFT_OPEN = -99;

template <typename Steps>
void whileModal(QDialog &dialog, Steps steps)
{
    QTimer::singleShot(0, &dialog, [&dialog, steps] {
        if (QTest::qWaitForWindowExposed(&dialog))
            steps();
        if (dialog.isVisible())
            dialog.done(STEPS_LEFT_OPEN);
    });
}
