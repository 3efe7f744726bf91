#pragma once

#include "DialogText.h"
#include "StringTable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QTranslator>

// A catalogue that words chosen string-table entries and dialog texts as a
// test likes (for instance both printer types alike) and leaves the rest
// English. Installed
// for its lifetime.
class ScriptedCatalogue : public QTranslator
{
public:
    explicit ScriptedCatalogue(QMap<int, QString> texts, QMap<QString, QString> dialogTexts = {})
        : m_texts(std::move(texts)), m_dialogTexts(std::move(dialogTexts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~ScriptedCatalogue() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(n);
        if (qstrcmp(context, DIALOG_TEXT_CONTEXT) == 0)
            return m_dialogTexts.value(QString::fromUtf8(sourceText));
        if (!disambiguation || qstrcmp(context, STRING_TABLE_CONTEXT) != 0)
            return {};
        bool ok = false;
        const int id = QByteArray(disambiguation).toInt(&ok);
        return ok ? m_texts.value(id) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QMap<int, QString> m_texts;
    QMap<QString, QString> m_dialogTexts;
};
