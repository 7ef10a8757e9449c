// What the tests of the Vorn exchange share. They spell out the ticket's inner keys and codes, because files
// and stored tickets depend on them.
#pragma once

#include "common/keys.h"
#include "common/setting_map.h"
#include "platform/files.h"
#include "support/test_support.h"
#include "vorn/importer.h"
#include "vorn/ticket_writer.h"

#include <QXmlStreamReader>

namespace corvane {

using D = Dictionary;
constexpr int kUnset = kPrinterDefaultValue;

inline QByteArray Document(const QString& name)
{
    return ReadFile(SourcePath("tests/vorn/documents/" + name), read_limits::kJobTicket).value();
}

inline Dictionary Merged(Dictionary items, const Dictionary& changes)
{
    for (const auto& [key, value] : changes)
        items.set(key, value);
    return items;
}

/// Adds what the shell and the Paper/Output panel always write.
inline QByteArray Export(const Dictionary& items)
{
    return WriteVORN(Merged({{keys::VORNOptions, D{{"VORNOptionAll", true}}},
                             {keys::FinishingSquareFoldValue, -1},
                             {keys::FinishingTrimLengthValue, -1}},
                            items));
}

inline Dictionary Import(const QByteArray& xml, const VORNImportProfile& profile = CurrentVORNImportProfile())
{
    return std::get<Dictionary>(VORNImportFromMemory(xml, profile));
}

/// "name=text" for each element without children, as another parser reads them.
inline QStringList Leaves(const QByteArray& xml)
{
    QStringList leaves;
    QString leaf;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            leaf = reader.name().toString() + '=';
        else if (reader.isCharacters() && !leaf.isEmpty())
            leaf += reader.text();
        else if (reader.isEndElement() && !leaf.isEmpty())
            leaves += std::exchange(leaf, {});
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return leaves;
}

/// Keeps the diagnostics of thousands of exports out of the test's output.
class QuietErrors {
public:
    QuietErrors() { testing::internal::CaptureStderr(); }
    ~QuietErrors() { testing::internal::GetCapturedStderr(); }
};

} // namespace corvane
