/*
 * A press remembers the id of the link under the pointer, and a click opens that link only if it
 * is still the one under the pointer. The id is then looked up in the hyperlinks asset, if a key
 * for one is set, and the result goes to `URLHandler::Open`, which decides whether it may be
 * opened.
 */
#include "Scripts/UI/Links/TextHyperlinks.h"

#include "Scripts/UI/Links/URLHandler.h"

namespace pw {

PW_QML_TYPE(HyperlinksData)
PW_QML_TYPE(TextHyperlinks)

std::optional<std::string> HyperlinksData::FindLinkForID(const std::string& id) const {
    const auto link = _links.find(QString::fromStdString(id));
    return link != _links.end() ? std::optional(link->toString().toStdString()) : std::nullopt;
}

void TextHyperlinks::OnCreated() {
    _text = &Require<Label>();
    _text->SetRaycastTarget(true);
    _text->SetLinkColor(_linkColor);
    if (_hyperlinksData.empty())
        Log::Warning("Hyperlinks data is null!");
}

void TextHyperlinks::OnPointerDown(const PointerEventData& eventData) {
    _pressedLink = _text->LinkAt(eventData.Position);
}

// On the click and not on the release, which a finger that starts to scroll the text also sends.
void TextHyperlinks::OnPointerClick(const PointerEventData& eventData) {
    // Taking the id out leaves none behind, so a further click without a new press opens nothing.
    const std::optional<std::string> pressed = std::exchange(_pressedLink, std::nullopt);
    if (pressed && pressed == _text->LinkAt(eventData.Position))
        URLHandler::Open(AddressOf(*pressed));
}

std::string TextHyperlinks::AddressOf(const std::string& id) const {
    return _hyperlinksData.empty() ? id : Assets::Load<HyperlinksData>(_hyperlinksData).FindLinkForID(id).value_or(id);
}

} // namespace pw

#include "moc_TextHyperlinks.cpp"
