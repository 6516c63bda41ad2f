/*
 * Resolves the names a script uses to objects in the scenes, and judges what of them can be seen
 * and touched. A target is split into steps, each of which narrows the set found by the one
 * before, starting from the scene roots. IsShown rests on the part in view and the combined
 * opacity; Obstacle builds on it and on a hit test at the TouchPoint. Describe walks the same
 * hierarchy and uses these checks to write an indented outline.
 */
#include "Tools/Drive/Targets.h"

#include "Platform/Core/TypeName.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/LayerItem.h"
#include "Platform/Ui/Screen.h"
#include "Platform/Ui/ScrollView.h"
#include "Platform/Ui/Slider.h"

#include <QQmlContext>
#include <QRegularExpression>

namespace pw::drive {
namespace {

constexpr std::string_view TextPrefix = "text=";
constexpr qreal FaintestOpacity = 0.02;

std::string IdOf(const SceneObject& object) {
    const QQmlContext* context = qmlContext(&object.AsQObject());
    return context && context->isValid() ? context->nameForObject(&object.AsQObject()).toStdString() : std::string();
}

std::string NameOf(const SceneObject& object) {
    return object.Name().empty() ? IdOf(object) : object.Name();
}

// An object with neither name nor id adds nothing to the path: "Back" in a nameless box in "Menu"
// gives "Menu/Back".
std::string PathOf(const SceneObject& object) {
    const std::string above = object.Parent() ? PathOf(*object.Parent()) : std::string();
    const std::string name = NameOf(object);
    return above.empty() || name.empty() ? above + name : above + '/' + name;
}

// A text is looked for anywhere within a label's own, and case matters. Any other name must match
// in full the object's name, its QML id or the type name of one of its components.
bool Answers(const SceneObject& object, const std::string& name) {
    if (name.starts_with(TextPrefix)) {
        const auto* label = dynamic_cast<const Label*>(&object);
        return label && label->Text().find(name.substr(TextPrefix.size())) != std::string::npos;
    }
    return object.Name() == name || IdOf(object) == name ||
           std::ranges::any_of(object.Components(), [&](const Component* each) { return TypeNameOf(*each) == name; });
}

void Collect(SceneObject& object, const std::string& name, std::vector<SceneObject*>& found) {
    if (!object.IsActiveInHierarchy())
        return;
    // Scopes can lie inside one another, and the inner one's objects would then be met twice,
    // which would throw off the count for "[n]".
    if (Answers(object, name) && std::ranges::count(found, &object) == 0)
        found.push_back(&object);
    for (SceneObject* child : object.Children())
        Collect(*child, name, found);
}

/// One step of a path: what has that name in or below the `scopes`, or with "[n]" only the nth such.
std::vector<SceneObject*> Narrow(const std::vector<SceneObject*>& scopes, const QString& step) {
    static const QRegularExpression indexed(R"(^(.+)\[(\d+)\]$)");
    const QRegularExpressionMatch match = indexed.match(step);

    std::vector<SceneObject*> found;
    for (SceneObject* scope : scopes)
        Collect(*scope, (match.hasMatch() ? match.captured(1) : step).toStdString(), found);
    if (!match.hasMatch())
        return found;
    // Counting starts at 0, so "Row[1]" is the second match over all scopes together, not one in
    // each scope.
    const size_t index = match.captured(2).toUInt();
    return index < found.size() ? std::vector{found[index]} : std::vector<SceneObject*>();
}

// Rectangles that do not meet give a Min beyond the Max: 0 to 10 and 20 to 30 give 20 to 10.
// IsShown relies on this when it asks for a positive width and height.
Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.Min.X, b.Min.X), std::max(a.Min.Y, b.Min.Y)},
            {std::min(a.Max.X, b.Max.X), std::min(a.Max.Y, b.Max.Y)}};
}

Rect PartInView(const RectItem& item) {
    Rect part = Intersection(item.WorldRect(), {{}, Screen::Size()});
    for (const RectItem* parent = item.ParentRect(); parent; parent = parent->ParentRect()) {
        if (parent->clip())
            part = Intersection(part, parent->WorldRect());
    }
    return part;
}

// Opacities multiply up the chain, so 0.1 inside 0.1 comes to 0.01 and is under FaintestOpacity,
// though neither is on its own.
qreal OpacityOf(const RectItem& item) {
    return item.opacity() * (item.ParentRect() ? OpacityOf(*item.ParentRect()) : 1);
}

const Label* ShownLabel(const SceneObject& object) {
    const auto* label = dynamic_cast<const Label*>(&object);
    return label && !label->Text().empty() && IsShown(*label) ? label : nullptr;
}

std::string StateOf(const Selectable& control) {
    std::string state = TypeNameOf(control);
    if (const auto* toggle = dynamic_cast<const Toggle*>(&control))
        state += toggle->IsOn() ? " on" : " off";
    if (const auto* slider = dynamic_cast<const Slider*>(&control))
        state += fmt::format(" {0}", slider->Value());
    if (const std::string obstacle = Obstacle(control.RectTransform()); !obstacle.empty())
        state += ", " + obstacle;
    return state;
}

/// What takes touches on the item other than a control, such as a HUD button that acts as soon as it is touched.
const Component* TouchHandlerOf(const RectItem& item) {
    const auto& components = item.Components();
    const auto handler = std::ranges::find_if(
        components, [](const Component* each) { return dynamic_cast<const IPointerHandler*>(each) != nullptr; });
    return handler != components.end() ? *handler : nullptr;
}

// The state and the touch point are added only for a control or a touch handler; a plain text gets
// just its name and words.
std::string LineFor(const RectItem& item) {
    std::vector<std::string> words;
    if (const std::string name = NameOf(item); !name.empty())
        words.push_back(name);
    if (const Label* label = ShownLabel(item))
        words.push_back('"' + QString::fromStdString(label->Text()).replace('\n', "\\n").toStdString() + '"');
    std::string state;
    if (const auto* control = item.GetComponent<Selectable>()) {
        state = StateOf(*control);
    } else if (const Component* handler = TouchHandlerOf(item)) {
        state = TypeNameOf(*handler);
        if (const std::string obstacle = Obstacle(item); !obstacle.empty())
            state += ", " + obstacle;
    }
    if (!state.empty())
        words.push_back(fmt::format("<{0}> @{1:.0f},{2:.0f}", state, TouchPoint(item).X, TouchPoint(item).Y));
    return fmt::to_string(fmt::join(words, " "));
}

} // namespace

std::vector<SceneObject*> FindActive(const std::string& target) {
    std::vector<SceneObject*> found(Scenes::Roots().begin(), Scenes::Roots().end());

    // A text comes last, and may itself hold slashes.
    const size_t textStart = std::min(target.find(TextPrefix), target.size());
    // For "Menu/Row[1]/text=Yes/No" the steps are "Menu" and "Row[1]", and the rest,
    // "text=Yes/No", is added whole. Without a text, textStart is the target's length and
    // everything is split.
    QStringList steps = QString::fromStdString(target.substr(0, textStart)).split('/', Qt::SkipEmptyParts);
    if (textStart < target.size())
        steps.push_back(QString::fromStdString(target.substr(textStart)));

    for (const QString& step : steps)
        found = Narrow(found, step);
    return found;
}

SceneObject* FindShown(const std::string& target) {
    const std::vector<SceneObject*> found = FindActive(target);
    const auto shown = std::ranges::find_if(found, [](const SceneObject* object) { return IsShown(*object); });
    return shown != found.end() ? *shown : nullptr;
}

bool IsShown(const SceneObject& object) {
    const auto* item = dynamic_cast<const RectItem*>(&object);
    if (!item || !item->IsActiveInHierarchy())
        return object.IsActiveInHierarchy();
    // A layer of a scene that is being shown a part a frame may not be drawn yet.
    if (!item->isVisible())
        return false;
    // Nor a layer that is being prepared, in a corner under the cover.
    for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (const auto* layer = dynamic_cast<const LayerItem*>(parent); layer && layer->IsPreparing())
            return false;
    }
    if (const auto* label = dynamic_cast<const Label*>(item); label && (!label->IsEnabled() || label->Alpha() == 0))
        return false;
    const Rect part = PartInView(*item);
    return OpacityOf(*item) >= FaintestOpacity && part.Width() > 0 && part.Height() > 0;
}

Vec2 TouchPoint(const RectItem& item) {
    return PartInView(item).Center();
}

// The order matters: TouchPoint means something only for an item with a part in view, so that is
// settled before the hit test.
std::string Obstacle(const RectItem& item) {
    if (!IsShown(item))
        return "not in view";
    if (const auto* control = item.GetComponentInParent<Selectable>(); control && !control->IsUsable())
        return "disabled";
    const RectItem* hit = Pointers::Hit(TouchPoint(item));
    if (!hit)
        return item.GetComponentInParent<Selectable>() ? "lets touches through" : "";

    const auto* control = item.GetComponentInParent<Selectable>();
    // A control is reached through anything inside it, such as its label. Without a control, the
    // hit may be inside the item or around it, as with a text on a larger touch area.
    const bool isReached = control ? hit->IsWithin(control->Object()) : hit->IsWithin(item) || item.IsWithin(*hit);
    return isReached ? "" : "covered by " + PathOf(*hit);
}

void ScrollIntoView(const RectItem& item) {
    // Goes from the innermost list outwards. The item's middle is read again for each, since
    // moving an inner list has moved the item.
    for (const RectItem* parent = item.ParentRect(); parent; parent = parent->ParentRect()) {
        const auto* list = parent->GetComponent<ScrollView>();
        const Rect view = parent->WorldRect();
        const Vec2 middle = item.WorldRect().Center();
        // An item in the list but outside its content would not move with it.
        if (!list || view.Contains(middle) || !item.IsWithin(list->Content()))
            continue;
        // An axis already in view stays put. With a view from 0 to 100 and the middle at 130, the
        // shift is 50 - 130 = -80, which aims for the centre of the view.
        const Vec2 shift(middle.X < view.Min.X || middle.X > view.Max.X ? view.Center().X - middle.X : 0,
                         middle.Y < view.Min.Y || middle.Y > view.Max.Y ? view.Center().Y - middle.Y : 0);
        list->Content().SetPosition(list->Content().Position() + shift);
    }
}

std::vector<std::string> TextsOf(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const Label* label : object.GetComponentsInChildren<Label>()) {
        if (ShownLabel(*label))
            texts.push_back(label->Text());
    }
    return texts;
}

std::vector<std::string> Describe(const SceneObject& object) {
    if (!object.IsActiveInHierarchy())
        return {};
    std::vector<std::string> lines;
    for (const SceneObject* child : object.Children())
        std::ranges::move(Describe(*child), std::back_inserter(lines));

    // Decoration would drown the rest, so an object is listed only for a text or a control in or below it.
    const auto* item = dynamic_cast<const RectItem*>(&object);
    const bool isNotable = item && IsShown(*item) && (ShownLabel(*item) || TouchHandlerOf(*item));
    const std::string own = isNotable ? LineFor(*item) : NameOf(object);
    // A nameless object with no text or control of its own passes its children's lines up without
    // a further indent; one with nothing to list below it is dropped.
    if (own.empty() || (!isNotable && lines.empty()))
        return lines;

    for (std::string& line : lines)
        line.insert(0, "  ");
    lines.insert(lines.begin(), own);
    return lines;
}

} // namespace pw::drive
