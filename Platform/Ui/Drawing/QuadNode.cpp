/*
 * Draws batches of tinted quads through the Qt scene graph. A node starts with empty geometry and
 * no material, so both `SetShading` and `SetQuads` have to run before it can show anything. The
 * material holds the texture, repeat axes and time, and the renderer uses its type and `compare`
 * to decide which nodes can share a batch. The shader then copies those values into uniforms and
 * binds the texture. Colours stay in the vertices, which is why they do not split a batch.
 */
#include "Platform/Ui/Drawing/QuadNode.h"

#include "Platform/Ui/Drawing/GlyphAtlas.h"

#include <QSGMaterial>
#include <QSGTexture>

#include <array>
#include <cstring>

namespace pw {

namespace {

using Shading = QuadNode::Shading;

// Indexed by `Shading`, so the order has to be that of its enumerators. The length also sets how
// many material types there are.
constexpr std::array FragmentShaders{"UiPlain", "UiGreyscale", "UiShimmer", "UiGlyph"};

struct QuadMaterial final : QSGMaterial {
    explicit QuadMaterial(Shading shading) : Kind(shading) { setFlag(Blending); }

    QSGMaterialType* type() const override {
        // The renderer tells materials apart by the address of their type and keeps a shader for
        // each, so these have to outlive every material.
        static std::array<QSGMaterialType, FragmentShaders.size()> types;
        return &types[size_t(Kind)];
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    // The renderer compares only materials of the same type, which makes the cast valid.
    int compare(const QSGMaterial* material) const override {
        const auto& other = static_cast<const QuadMaterial&>(*material);
        const auto order =
            std::pair(Texture.get(), Repeats.toInt()) <=> std::pair(other.Texture.get(), other.Repeats.toInt());
        return order < 0 ? -1 : order > 0;
    }

    // The atlas is asked for its texture at each use, so the material holds no pointer that could
    // go stale.
    QSGTexture* Source() const { return Kind == Shading::Glyph ? GlyphAtlas::Texture() : Texture.get(); }

    // Constant because `type` and the shader follow from it; another shading takes another
    // material.
    const Shading Kind;
    std::shared_ptr<QSGTexture> Texture;
    Qt::Orientations Repeats;
    float Time = 0;
};

struct QuadShader final : QSGMaterialShader {
    explicit QuadShader(Shading shading) {
        setShaderFileName(VertexStage, ":/Shaders/UiQuad.vert.qsb");
        setShaderFileName(FragmentStage, QString(":/Shaders/%1.frag.qsb").arg(FragmentShaders[size_t(shading)]));
    }

    bool updateUniformData(RenderState& state, QSGMaterial* current, QSGMaterial*) override {
        const auto& material = static_cast<QuadMaterial&>(*current);
        // Glyph coordinates are in texels: in an atlas 1024 wide, the factor 1/1024 takes 512 to
        // 0.5. The others already run from 0 to 1.
        const QSize unit = material.Kind == Shading::Glyph ? material.Source()->textureSize() : QSize(1, 1);
        const float rest[] = {1.f / unit.width(), 1.f / unit.height(), state.opacity(), material.Time};
        char* uniforms = state.uniformData()->data();
        // The matrix is 16 floats, or 64 bytes, and four more floats follow. The shader's uniform
        // block has to keep this order.
        std::memcpy(uniforms, state.combinedMatrix().constData(), 64);
        std::memcpy(uniforms + 64, rest, sizeof rest);
        return true;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* current,
                            QSGMaterial*) override {
        // The filtering and wrap modes belong to the texture, which several materials may share,
        // so they are set again for each one.
        const auto& material = static_cast<QuadMaterial&>(*current);
        const auto wrap = [&](Qt::Orientation axis) {
            return material.Repeats.testFlag(axis) ? QSGTexture::Repeat : QSGTexture::ClampToEdge;
        };
        *texture = material.Source();
        (*texture)->setFiltering(QSGTexture::Linear);
        (*texture)->setHorizontalWrapMode(wrap(Qt::Horizontal));
        (*texture)->setVerticalWrapMode(wrap(Qt::Vertical));
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
};

QSGMaterialShader* QuadMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new QuadShader(Kind);
}

} // namespace

const QSGGeometry::AttributeSet& QuadNode::VertexLayout() {
    using Attribute = QSGGeometry::Attribute;
    // Attributes are packed in this order: 8 + 8 + 4 + 8 bytes make the 28 of a `Vertex`. A change
    // to either has to be made to both.
    static const Attribute attributes[] = {
        Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
        Attribute::createWithAttributeType(3, 2, QSGGeometry::FloatType, QSGGeometry::TexCoord1Attribute)};
    static const QSGGeometry::AttributeSet layout{4, sizeof(Vertex), attributes};
    return layout;
}

// Red 200 with alpha 0.5 and opacity 0.5 becomes 200 * 0.25 = 50, and alpha 64. An opacity that
// lifts the product above 1 would overflow the bytes.
VertexColor::VertexColor(const QColor& color, float opacity) {
    const float alpha = color.alphaF() * opacity;
    Red = qRound(color.red() * alpha);
    Green = qRound(color.green() * alpha);
    Blue = qRound(color.blue() * alpha);
    Alpha = qRound(255 * alpha);
}

QColor Desaturated(const QColor& color) {
    // The weights add up to 1, so the result stays within 0 to 255; pure red gives 76.
    const int grey = qRound(0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue());
    return {grey, grey, grey, color.alpha()};
}

QuadNode::QuadNode() {
    // With these flags the node deletes its geometry and material, and `setMaterial` deletes the
    // one it replaces.
    setFlags(OwnsGeometry | OwnsMaterial);
    setGeometry(new QSGGeometry(VertexLayout(), 0));
    geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
}

void QuadNode::SetShading(Shading shading, std::shared_ptr<QSGTexture> texture, Qt::Orientations repeats, float time) {
    if (!material() || static_cast<QuadMaterial*>(material())->Kind != shading)
        setMaterial(new QuadMaterial(shading));
    auto& current = static_cast<QuadMaterial&>(*material());
    current.Texture = std::move(texture);
    current.Repeats = repeats;
    current.Time = time;
    // The material may have been changed in place, which the renderer does not notice by itself.
    markDirty(DirtyMaterial);
}

void QuadNode::SetQuads(std::span<const Vertex> vertices) {
    // Indices have 16 bits, so at most 16383 quads fit, with 65531 as the last index. Quads beyond
    // that are left out, as are vertices that do not complete a quad.
    constexpr size_t mostQuads = 0xffff / 4;
    const int quads = int(std::min(vertices.size() / 4, mostQuads));
    geometry()->allocate(quads * 4, quads * 6);
    std::copy_n(vertices.begin(), quads * 4, static_cast<Vertex*>(geometry()->vertexData()));
    quint16* index = geometry()->indexDataAsUShort();
    // Two triangles share the diagonal from corner 0 to corner 2: quad 1 gives 4, 5, 6 and 4, 6,
    // 7.
    for (int quad = 0; quad < quads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            *index++ = quad * 4 + corner;
    markDirty(DirtyGeometry);
}

} // namespace pw
