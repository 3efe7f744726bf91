/*
 * Converts the list of moved print queues to and from the bytes of its file, and words the
 * problems met with it. Parse judges each line by itself: good lines go into the map and bad ones
 * add a reason, so one damaged line does not cost the rest. Format writes the form Parse reads,
 * provided that names and devices are not empty and hold no control characters.
 */
#include "MovedQueuesFile.h"

#include <QStringDecoder>

#include <algorithm>

// The file's contents and the words for its problems; opening, locking and
// replacing it are the platform's (MovedQueuesFile_linux.cpp,
// MovedQueuesFile_win.cpp).

namespace {

// A text from the file, short enough for a message.
QString shown(const QString &text)
{
    constexpr qsizetype LONGEST = 80;
    return text.size() <= LONGEST ? text : text.left(LONGEST) + QStringLiteral("...");
}

bool hasControlCharacter(const QString &text)
{
    // This also catches a carriage return, so in a file with CRLF line ends every line counts as
    // damaged.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

} // namespace

QString MovedQueuesProblem::Text() const
{
    switch (kind) {
    case Kind::NotUsed:
        // Passing all texts to one arg() call fills the places in a single pass, so a "%2" inside
        // a path is not taken for a place.
        return QStringLiteral("the list of print queues moved aside (%1) was not used: %2; %3")
            .arg(path, reason,
                 keptAs.isEmpty() ? QStringLiteral("it is left where it is") : QStringLiteral("it is kept as %1").arg(keptAs));
    case Kind::Busy:
        return QStringLiteral("another run has print queues moved aside (%1): %2; no print queue was moved for this "
                              "exchange")
            .arg(path, reason);
    case Kind::NotKept:
        return QStringLiteral("the list of print queues moved aside (%1) could not be written: %2; queues left moved "
                              "are remembered by this process only")
            .arg(path, reason);
    }
    return {};
}

MovedQueuesFile::ReadResult MovedQueuesFile::Parse(const QByteArray &bytes,
                                                   const std::function<bool(const QString &)> &acceptDevice,
                                                   QMap<QString, QString> *queues, QString *why)
{
    queues->clear();
    QStringList damage;
    QList<QByteArray> lines = bytes.split('\n');
    // Splitting an empty file gives one empty piece, removed here, so it reads as no queues. An
    // empty line elsewhere is damage.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the last line end
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i + 1);
        // A new stateless decoder for each line reports a sequence cut off at the line's end as an
        // error of that line and carries nothing into the next.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder(lines.at(i));
        if (decoder.hasError()) {
            damage << QStringLiteral("line %1 is not UTF-8 text").arg(number);
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 2 || fields.at(0).isEmpty() || fields.at(1).isEmpty() || hasControlCharacter(fields.at(0))
            || hasControlCharacter(fields.at(1))) {
            damage << QStringLiteral("line %1 is not a queue name, a tab and a device").arg(number);
            continue;
        }
        const QString &name = fields.at(0);
        const QString &device = fields.at(1);
        // The device is judged before the queue enters the map, so callers never get a device that
        // acceptDevice turned down.
        if (!acceptDevice(device)) {
            damage << QStringLiteral("line %1 gives the queue %2 the device %3, which is not a local USB or serial device")
                          .arg(number)
                          .arg(shown(name), shown(device));
            continue;
        }
        // The first accepted line for a queue wins; a repeat is damage even when it gives the same
        // device.
        if (queues->contains(name)) {
            damage << QStringLiteral("line %1 names the queue %2 a second time").arg(number).arg(shown(name));
            continue;
        }
        queues->insert(name, device);
    }
    if (damage.isEmpty())
        return ReadResult::Read;
    // A few reasons say enough; the file itself is kept.
    constexpr qsizetype TOLD = 3;
    QString text = QStringList(damage.mid(0, TOLD)).join(QStringLiteral("; "));
    // Five bad lines give three reasons and "and 2 more lines".
    if (damage.size() > TOLD)
        text += QStringLiteral("; and %1 more lines").arg(damage.size() - TOLD);
    if (why)
        *why = text;
    return ReadResult::Damaged;
}

QByteArray MovedQueuesFile::Format(const QMap<QString, QString> &queues)
{
    QByteArray text;
    // QMap iterates in key order, so equal maps give identical bytes.
    for (auto it = queues.cbegin(); it != queues.cend(); ++it)
        text += it.key().toUtf8() + '\t' + it.value().toUtf8() + '\n';
    return text;
}
