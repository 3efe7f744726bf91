// Any bytes as a CSV file handed to corvanectl set --batch. What the reader
// accepts must come back the same when written as records and read again.
#include "Csv.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<corvanectl::csv::ReadRecord> records;
    QString error;
    if (!corvanectl::csv::Read(bytes, &records, &error))
        return 0;
    QByteArray written;
    for (const corvanectl::csv::ReadRecord &r : records)
        written += corvanectl::csv::Record(r.fields).toUtf8();
    QList<corvanectl::csv::ReadRecord> again;
    if (!corvanectl::csv::Read(written, &again, &error) || again.size() != records.size())
        std::abort();
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (again.at(i).fields != records.at(i).fields)
            std::abort();
    }
    return 0;
}
