// One paper stock: what a job, a special page, a pad or a named paper is printed on.
#pragma once

#include "common/setting_map.h"
#include "platform/value.h"

namespace corvane {

namespace stock_keys {
constexpr auto Size = "Size";
constexpr auto Width = "Width";
constexpr auto Length = "Length";
constexpr auto Type = "Type";
constexpr auto CustomType = "CustomType";
constexpr auto Modulus = "Modulus";
constexpr auto Color = "Color";
constexpr auto CustomColor = "CustomColor";
constexpr auto Weight = "Weight";
constexpr auto Punched = "Punched";
constexpr auto Description = "Description";
constexpr auto SidesCoated = "SidesCoated";
constexpr auto CoatingType = "kCoatingType";
constexpr auto Finish = "Finish";
constexpr auto Grain = "kGrain";
constexpr auto CustomName = "CustomName";
constexpr auto CustomNameOnly = "CustomNameOnly";
constexpr auto CustomComment = "CustomComment";
constexpr auto Source = "Source";
} // namespace stock_keys

/// The other sources are the trays of the PPD.
constexpr int kSourceAutomatic = 0, kSourcePostPrintInserter = 10;

/// The weights that the printer takes.
constexpr int kLightestGsm = 60, kHeaviestGsm = 300;

/// The numbers are ticket values of the setting maps, or kPrinterDefaultValue; an empty string is no value.
class Stock {
public:
    Stock();
    explicit Stock(const Dictionary& ticket);
    Stock(const Stock&) = default;
    Stock(Stock&&) = default;

    /// Follows the setters' rules, so an assigned transparency is clear.
    Stock& operator=(const Stock& other);
    Stock& operator=(Stock&&) = default;

    /// Strings compare without regard to case.
    bool operator==(const Stock& other) const;

    Dictionary asTicket() const;
    /// Changes only the fields whose keys are present.
    void fromTicket(const Dictionary& ticket);

    int size() const { return size_; }
    /// Any size but the custom one also unsets width and length.
    void setSize(int size);

    /// In hundredths of a millimetre. Setting either makes the size the custom one.
    int width() const { return widthHundredthsMm_; }
    int length() const { return lengthHundredthsMm_; }
    void setWidth(int hundredthsMm);
    void setLength(int hundredthsMm);

    int type() const { return type_; }
    /// A transparency also becomes clear.
    void setType(int type);
    const QString& customType() const { return customType_; }
    void setCustomType(const QString& name) { customType_ = name; }

    int color() const { return color_; }
    void setColor(int color) { color_ = color; }
    const QString& customColor() const { return customColor_; }
    void setCustomColor(const QString& name) { customColor_ = name; }

    /// The sheets in one repeating set of pre-cut tabs or ordered stock.
    int modulus() const { return modulus_; }
    void setModulus(int sheets) { modulus_ = sheets; }

    int punched() const { return punched_; }
    void setPunched(int punched) { punched_ = punched; }

    int weight() const { return weightGsm_; }
    void setWeight(int gsm) { weightGsm_ = gsm; }

    const QString& description() const { return description_; }
    void setDescription(const QString& description) { description_ = description; }

    int sidesCoated() const { return sidesCoated_; }
    void setSidesCoated(int sides) { sidesCoated_ = sides; }
    int coatingType() const { return coatingType_; }
    void setCoatingType(int type) { coatingType_ = type; }

    int finish() const { return finish_; }
    void setFinish(int finish) { finish_ = finish; }

    int grain() const { return grain_; }
    void setGrain(int grain) { grain_ = grain; }

    const QString& customName() const { return customName_; }
    void setCustomName(const QString& name) { customName_ = name; }
    /// Whether the name alone describes the paper.
    bool customNameOnly() const { return customNameOnly_; }
    void setCustomNameOnly(bool nameOnly) { customNameOnly_ = nameOnly; }

    const QString& comment() const { return comment_; }
    void setComment(const QString& comment) { comment_ = comment; }

    int source() const { return source_; }
    void setSource(int source) { source_ = source; }

private:
    int size_ = kPrinterDefaultValue;
    int widthHundredthsMm_ = kPrinterDefaultValue;
    int lengthHundredthsMm_ = kPrinterDefaultValue;
    int type_ = kPrinterDefaultValue;
    QString customType_;
    int color_ = kPrinterDefaultValue;
    QString customColor_;
    int modulus_ = kPrinterDefaultValue;
    int punched_ = kPrinterDefaultValue;
    int weightGsm_ = kPrinterDefaultValue;
    QString description_;
    int sidesCoated_ = kPrinterDefaultValue;
    int coatingType_;
    int finish_ = kPrinterDefaultValue;
    int grain_ = kPrinterDefaultValue;
    QString customName_;
    bool customNameOnly_ = false;
    QString comment_;
    int source_ = kPrinterDefaultValue;
};

} // namespace corvane
