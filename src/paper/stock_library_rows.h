// What the list of named papers shows of each paper, and how its rows are sorted and searched.
#pragma once

#include "model/stock_library.h"
#include "platform/list_view.h"

#include <array>

namespace corvane {

namespace paper_columns {
constexpr FourCC Status = "StAt";
constexpr FourCC Name = "NaMe";
constexpr FourCC Size = "SiZe";
constexpr FourCC Color = "CoLr";
constexpr FourCC Type = "TyPe";
constexpr FourCC Punched = "HoLe";
constexpr FourCC Weight = "WeIg";
constexpr FourCC SidesCoated = "SdCt";
constexpr FourCC CoatingType = "CtTy";
constexpr FourCC Finish = "UnCt";
constexpr FourCC Grain = "GrAi";
constexpr FourCC Description = "DeSc";
constexpr FourCC Comment = "CoMm";
} // namespace paper_columns

struct PaperColumn {
    FourCC id;
    std::optional<StringKey> title;
};

/// The first two are always shown; the preferences decide on the rest.
inline constexpr std::array<PaperColumn, 13> kPaperColumns{{
    {paper_columns::Status},
    {paper_columns::Name, "StockName"_key},
    {paper_columns::Size, "StockSize"_key},
    {paper_columns::Color, "StockColor"_key},
    {paper_columns::Type, "StockType"_key},
    {paper_columns::Punched, "StockPunched"_key},
    {paper_columns::Weight, "StockWeight"_key},
    {paper_columns::SidesCoated, "SidesCoated"_key},
    {paper_columns::CoatingType, "CoatingType"_key},
    {paper_columns::Finish, "UncoatedFinish"_key},
    {paper_columns::Grain, "Grain"_key},
    {paper_columns::Description, "StockDescription"_key},
    {paper_columns::Comment, "Comment"_key},
}};

/// A copy of a named paper with its texts and sort keys worked out, so that a long list sorts quickly.
class PaperRow {
public:
    struct Attribute {
        QString text;
        /// Compared before any text.
        std::pair<int, int> rank;
        /// The text with its case folded once, so that a comparison need not fold it again.
        QString sortText;
        /// The place of the text among those of the same column in the list, where `RankTexts` has given it
        /// one.
        int textRank = 0;
    };

    PaperRow(const Bundle& bundle, QString uuid, const StockLibrary& entry);

    const QString& uuid() const { return uuid_; }
    const StockLibrary& entry() const { return entry_; }
    /// Empty for an unknown column.
    const Attribute& attribute(FourCC column) const;

    /// Whether one of the paper's texts begins with `search`, in whatever case.
    bool matches(const QString& search) const;

private:
    friend void RankTexts(std::vector<PaperRow>& papers);

    QString uuid_;
    StockLibrary entry_;
    std::array<Attribute, kPaperColumns.size()> attributes_;
};

/// Puts the texts of each column in order once for the whole list, so that a sort compares numbers in place
/// of texts. Equal texts get the same place.
void RankTexts(std::vector<PaperRow>& papers);

ListCell StockLibraryListItemDataCallback(const PaperRow& paper, FourCC column);

/// Whether `one` sorts before `other`: a strict weak order for every column.
bool StockLibraryListItemCompareCallback(const PaperRow& one, const PaperRow& other, FourCC column);

QString StockLibraryListGetHelpContentCallback(const Bundle& bundle, JobContext context,
                                               const PaperRow& paper, FourCC column);

} // namespace corvane
