/*
 * Reads a promotion from the backend's JSON and tells whether it still runs. Read goes through
 * ListedPromotion, which adds the raw price entries to the promotion's own fields, and then
 * resolves those entries against the caller's catalogue to fill the products and the bundle flag.
 */
#include "Scripts/Services/Purchasing/BrainCloudPromotion.h"

#include "Platform/Core/Log.h"
#include "Scripts/Infrastructure/Serialization/UnixMillisecondsConverter.h"
#include "Scripts/Services/Purchasing/EnumNames.h"

namespace pw {

namespace {

constexpr std::array SchedulingNames{"Scheduled", "Automated"};

struct SchedulingByName {
    static Json Write(PromotionSchedulingType type) { return NameOf(type, SchedulingNames); }
    static void Read(const Json& json, PromotionSchedulingType& type) {
        type = ReadByName<PromotionSchedulingType>(json, SchedulingNames);
    }
};

/// As the backend sends it.
struct ListedPromotion : BrainCloudPromotion {
    // Left as raw JSON, so that an entry without an item id can be skipped without failing the
    // whole promotion.
    std::vector<Json> Prices;

    static const JsonSchema<ListedPromotion>& Schema() {
        using Self = ListedPromotion;
        static const JsonSchema<Self> schema{
            {"promotionId", &Self::PromotionId},
            {"name", &Self::Name},
            {"message", &Self::Message},
            {"startAt", &Self::StartDateTime, JsonVia<UnixMillisecondsConverter>()},
            {"endAt", &Self::EndDateTime, JsonVia<UnixMillisecondsConverter>()},
            {"type", &Self::SchedulingType, JsonVia<SchedulingByName>()},
            {"customJson", &Self::CustomData},
            {"prices", &Self::Prices},
        };
        return schema;
    }
};

} // namespace

BrainCloudPromotion BrainCloudPromotion::Read(const Json& json, std::span<const BrainCloudProduct> catalogue) {
    const auto listed = FromJson<ListedPromotion>(json);
    // Copies only the base part. The price entries stay behind in the listed form.
    BrainCloudPromotion promotion = listed;
    for (const Json& price : listed.Prices) {
        if (!price.contains("itemId")) {
            Log::Warning("Token 'itemId' not found.");
            continue;
        }
        const auto product =
            std::ranges::find(catalogue, FromJson<std::string>(price.at("itemId")), &BrainCloudProduct::ItemId);
        // An entry that the catalogue lacks is passed over without a log, so there may be fewer
        // products than entries, or none.
        if (product == catalogue.end())
            continue;
        // Products are copied in the order of the entries, and do not depend on the catalogue
        // afterwards.
        promotion.RelevantProducts.push_back(*product);
        // One bundle is enough to set the flag, and later products cannot clear it.
        promotion.IsBundlePromo |= product->IsIn(BrainCloudProduct::ProductCategory::Bundle);
    }
    return promotion;
}

DateTime::duration BrainCloudPromotion::TimeRemaining() const {
    // An end five minutes ago gives minus five minutes, which is raised to zero.
    return std::max(EndDateTime - Time::UtcNow(), DateTime::duration::zero());
}

bool BrainCloudPromotion::IsActive() const {
    // An automated promotion is active whatever its end. A scheduled one needs time left: with one
    // second to go it is active, at the end itself it is not.
    return SchedulingType == PromotionSchedulingType::Automated || TimeRemaining() > DateTime::duration::zero();
}

} // namespace pw
