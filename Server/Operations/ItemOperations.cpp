/*
 * Serves the item catalog and a player's inventory one page at a time, and sells items for Bux.
 * Both readers build a Page from the request, take only the rows it covers, and let it wrap them
 * in one common reply shape. A purchase charges the whole cost before it gives out the first item.
 */
#include "Server/Api/AtMostOnce.h"
#include "Server/Game/Inventory.h"
#include "Server/Operations/Operations.h"

namespace pw::server {
namespace {

constexpr int MostRowsPerPage = 100;
constexpr int MostPages = 1'000'000;
constexpr int MostPerPurchase = 100;

/// The page that a request asks for.
struct Page {
    explicit Page(const Arguments& args) {
        const Arguments pagination = args.EmbeddedObject("context").Object("pagination");
        Rows = pagination.Integer("rowsPerPage", 1, MostRowsPerPage);
        Number = pagination.Integer("pageNumber", 1, MostPages);
        // The bounds shift with the page number, so the sum stays from 1 to MostPages. On page 3
        // the offset may go down to -2, which leads to page 1.
        Number += args.IntegerOr("pageOffset", 1 - Number, MostPages - Number, 0);
    }

    // Page 3 of 20 rows skips 40. At the limits this is 999,999 * 100 = 99,999,900, which still
    // fits an int.
    int Skipped() const { return (Number - 1) * Rows; }

    Json Write(Json items, int total) const {
        const Json context{{"pagination", {{"rowsPerPage", Rows}, {"pageNumber", Number}}}};
        // The context goes back as JSON text, the form in which the constructor reads it.
        return {{"context", context.dump()},
                {"results",
                 {{"count", total},
                  {"page", Number},
                  {"items", std::move(items)},
                  {"moreAfter", Skipped() + Rows < total},
                  {"moreBefore", Number > 1}}}};
    }

    int Rows;
    int Number;
};

Json ReadCatalogPage(Call& call) {
    const Page page(call.Args);
    const int total = static_cast<int>(call.Game.Items.size());
    Json items = Json::array();
    // A page past the end starts at or beyond the total, so the loop does not run and the reply
    // has no items but still the right count.
    for (int index = page.Skipped(); index < std::min(page.Skipped() + page.Rows, total); ++index)
        items.push_back(call.Game.Items[index].Listing);
    return page.Write(std::move(items), total);
}

Json ReadInventoryPage(Call& call) {
    const Page page(call.Args);
    Json items = Json::array();
    for (const Item& item : ListItems(call.Player, page.Skipped(), page.Rows))
        items.push_back(item.Write(call.Game, call.Args.Flag("includeDef")));
    return page.Write(std::move(items), CountItems(call.Player));
}

Json Purchase(Call& call) {
    const ItemDefinition* definition = call.Game.FindItem(call.Args.Text("defId"));
    const int quantity = call.Args.Integer("quantity", 1, MostPerPurchase);
    if (!definition || !definition->BuxPrice)
        throw ApiError(400, ReasonCode::NotForSale, "That item is not for sale.");

    // Widened before the multiplication, so that a high price times the quantity does not overflow
    // an int.
    const std::int64_t cost = std::int64_t{*definition->BuxPrice} * quantity;
    call.Player.SpendBux(cost);
    Json items = Json::object();
    for (int unit = 0; unit < quantity; ++unit) {
        const Item item = GiveItem(call.Player, call.Game, definition->Id);
        items[item.Id] = item.Write(call.Game, call.Args.Flag("includeDef"));
    }
    return {{"items", std::move(items)},
            {"currencySpent", {{"Bux", cost}}},
            {"currencyBalances", {{"currencyMap", {{"Bux", {{"balance", call.Player.Bux}}}}}}}};
}

} // namespace

void AddItemOperations(Routes& routes) {
    routes.AddOperation("catalog/page", ReadCatalogPage);
    routes.AddOperation("items/page", ReadInventoryPage);
    routes.AddOperation("items/purchase", AtMostOnce(Purchase));
}

} // namespace pw::server
