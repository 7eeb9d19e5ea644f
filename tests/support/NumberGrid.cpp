/*
 * Builds a grid of numbered cells: the constructor makes the table, attaches the item's prefab and
 * the rule, then hands over the records, and each item writes its record into its label.
 */
#include "support/NumberGrid.h"

#include <numeric>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace pintu {
namespace {

// UpdateItem finds the label as the first child of objContent, so the two must change together.
constexpr const char* kItem = R"({"name": "item", "rect": "center", "components": {"NumberItem": {}}, "children": [
    {"name": "objContent", "rect": "stretch", "components": {"Image": {}, "Button": {"onClick": "OnItemClick"}},
     "children": [{"name": "label", "rect": "stretch", "components": {"Text": {"color": [0, 0, 0]}}}]}]})";

}  // namespace

PINTU_COMPONENT(NumberItem, UICellItemBase);

void NumberItem::UpdateItem(const int& record) {
    number = record;
    objContent->child(0).GetComponent<Text>()->text = std::to_string(record);
    LayOut();
}

NumberGrid::NumberGrid(Object& parent, Vector2 size, int count, GridRule rule)
    : table(Object::CreateUi("table", &parent).AddComponent<TableView>()) {
    table.rect().SetSize(size);
    Attach(table, Prefab::Parse(kItem, "NumberItem"), std::move(rule));
    std::vector<int> numbers(count);
    // A count of 3 gives 0, 1 and 2, so no item starts out locked.
    std::iota(numbers.begin(), numbers.end(), 0);
    SetItems(std::move(numbers));
}

}  // namespace pintu
