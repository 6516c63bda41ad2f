/*
 * Maps the backend's sales inventory to products through schemas that tie each JSON key to a
 * member. The product type is converted to an enum by name, while the category stays as the text
 * received and is compared with a name only in IsIn.
 */
#include "Scripts/Services/Purchasing/BrainCloudProduct.h"

#include "Scripts/Services/Purchasing/EnumNames.h"

namespace pw {

namespace {

// A name's position is the enum value it stands for, so "Subscription" is read as value 2.
// Reordering either side would change the meaning of stored names.
constexpr std::array TypeNames{"Consumable", "NonConsumable", "Subscription"};
constexpr std::array CategoryNames{"None", "Currency", "Birds", "Bundle", "Other"};

// Reading ignores case, so "consumable" and "Consumable" both give value 0. Writing gives the
// spelling of the table.
struct TypeByName {
    static Json Write(ProductType type) { return NameOf(type, TypeNames); }
    static void Read(const Json& json, ProductType& type) { type = ReadByName<ProductType>(json, TypeNames); }
};

} // namespace

const JsonSchema<PriceData>& PriceData::Schema() {
    static const JsonSchema<PriceData> schema{{"id", &PriceData::ID},
                                              {"referencePrice", &PriceData::ReferencePrice},
                                              {"isPromotion", &PriceData::IsPromotion}};
    return schema;
}

const JsonSchema<BrainCloudProduct>& BrainCloudProduct::Schema() {
    using Self = BrainCloudProduct;
    static const JsonSchema<Self> schema{
        {"itemId", &Self::ItemId},
        {"type", &Self::Type, JsonVia<TypeByName>()},
        {"iTunesSubscriptionType", &Self::iTunesSubscriptionType},
        {"category", &Self::Category},
        {"title", &Self::Title},
        {"description", &Self::Description},
        {"imageUrl", &Self::ImageUrl},
        {"currency", &Self::CurrenciesAwarded},
        {"createdAt", &Self::CreatedAt},
        {"updatedAt", &Self::UpdatedAt},
        {"version", &Self::Version},
        {"priceData", &Self::PriceData},
        {"items", &Self::Items},
        {"data", &Self::CustomData},
    };
    return schema;
}

int BrainCloudProduct::BuxAwarded() const {
    // A product that awards no Bux has no such key, which counts as 0.
    const auto bux = CurrenciesAwarded.find("Bux");
    return bux == CurrenciesAwarded.end() ? 0 : bux->second;
}

bool BrainCloudProduct::IsIn(ProductCategory category) const {
    // This comparison minds the case, unlike the reading of the type: a category of "bundle" is
    // not in Bundle.
    return Category == NameOf(category, CategoryNames);
}

std::string BrainCloudProduct::ToString() const {
    return ToJson(*this).dump(2);
}

} // namespace pw
