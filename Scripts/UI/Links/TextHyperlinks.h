#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Pointers.h"

namespace pw {

/// The addresses behind the link ids of the string tables.
class HyperlinksData : public Asset {
    Q_OBJECT
    Q_PROPERTY(QVariantMap links MEMBER _links REQUIRED)

public:
    std::optional<std::string> FindLinkForID(const std::string& id) const;

private:
    QVariantMap _links;
};

/// Colours the links of the markup label that it is on, and opens the one that is tapped. An id that the data does not
/// list is taken as the address.
class TextHyperlinks : public Component, public IPointerHandler {
    Q_OBJECT
    Q_PROPERTY(QColor linkColor MEMBER _linkColor)
    /// The asset key of a `HyperlinksData`.
    Q_PROPERTY(QString hyperlinksData MEMBER _hyperlinksData)

public:
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnCreated() override;

private:
    std::string AddressOf(const std::string& id) const;

    QColor _linkColor{0, 116, 255};
    String _hyperlinksData;
    Ref<Label> _text;
    std::optional<std::string> _pressedLink;
};

} // namespace pw
