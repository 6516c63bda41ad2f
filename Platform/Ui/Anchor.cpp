/*
 * Makes the anchor presets known to QML and turns them into areas or points in shares of a
 * rectangle, with y pointing up; also reads insets from QML lists.
 */
#include "Platform/Ui/Anchor.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Core/Log.h"

namespace pw {

static const Qml::Registration s_registration([] {
    qmlRegisterUncreatableMetaObject(Anchor::staticMetaObject, "Pellowick", 1, 0, "Anchor", "Anchor is an enumeration");
});

Rect Anchor::AreaOf(Preset preset) {
    switch (preset) {
    case TopEdge: return {{0, 1}, {1, 1}};
    case BottomEdge: return {{0, 0}, {1, 0}};
    case LeftEdge: return {{0, 0}, {0, 1}};
    case RightEdge: return {{1, 0}, {1, 1}};
    case FillWidth: return {{0, 0.5f}, {1, 0.5f}};
    case FillHeight: return {{0.5f, 0}, {0.5f, 1}};
    case Fill: return {{0, 0}, {1, 1}};
    // Relies on the first nine presets being listed row by row from the top: `Right` is 5, so
    // column 2, row 1, giving (1, 0.5).
    default: return Rect::Around(Vec2(preset % 3, 2 - preset / 3) / 2, {});
    }
}

Vec2 Anchor::PointOf(Preset preset) {
    return AreaOf(preset).Center();
}

Insets Insets::FromList(const QList<qreal>& sides) {
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4) {
        Log::Error("Insets are 1, 2 or 4 numbers, not {0}.", sides.size());
        return {};
    }
    // Short lists repeat: `[10, 4]` gives left 10, top 4, right 10, bottom 4.
    const auto side = [&](int index) { return float(sides[index % sides.size()]); };
    return {side(0), side(1), side(2), side(3)};
}

} // namespace pw

#include "moc_Anchor.cpp"
