#pragma once

#include "Platform/Render/Drawing/Texture.h"

#include <map>

class QSvgRenderer;

namespace pw {

/// The slots of a skin's pictures, cut apart and packed into one texture, so that a skeleton is one draw call.
class SkinAtlas final : public Texture {
public:
    struct Attachment {
        std::string Name;
        /// Where it lies in its picture, with a clear margin.
        Rect Area;
        /// Where `Area` starts in the atlas, in the pictures' units.
        Vec2 Corner;
        std::shared_ptr<QSvgRenderer> Picture;
    };

    /// Shared by all who wear these pictures. Throws for one that is missing or broken.
    static std::shared_ptr<SkinAtlas> Of(const std::vector<std::string>& pictures);

    /// In the order in which the pictures hold them.
    const std::vector<Attachment>& Attachments() const { return _attachments; }
    Rect UvOf(const Attachment& attachment) const;
    Vec2 Size() const override { return _size; }

private:
    explicit SkinAtlas(const std::vector<std::string>& pictures);

    void CutApart(const std::string& key);
    void Pack();
    std::shared_ptr<QSGTexture> Upload(QQuickWindow& window, float scale) override;
    void ReleaseGraphics() override { _levels.clear(); }

    std::vector<Attachment> _attachments;
    Vec2 _size{1, 1};
    std::map<int, std::shared_ptr<QSGTexture>> _levels;
};

} // namespace pw
