/*
 * Mirrors a `DrawList` in Qt's scene graph, with one geometry node for each batch in the list's
 * order. `Show` has the textures prepared, then matches nodes to batches by position and lets each
 * compare what it shows with what it should, so that unchanged ones are not marked dirty. The
 * materials carry property bytes and resolved textures to the shader, which reads them when Qt
 * renders. `Place` changes only the matrix above the batches.
 */
#include "Platform/Render/Drawing/DrawListNode.h"

#include "Platform/Core/Clock.h"
#include "Platform/Render/Drawing/DrawList.h"
#include "Platform/Ui/Drawing/QuadNode.h"

#include <QSGMaterial>
#include <QSGTexture>

#include <cstring>

namespace pw {

namespace {

/// Shaders lose precision on large times, so "_Time" starts again this often.
constexpr double TimePeriod = 3600;

// What Qt needs to draw one batch. The program and opacity are fixed, as they decide the
// material's type; properties and samplers are replaced in place.
struct BatchMaterial final : QSGMaterial {
    struct Sampler {
        // Shared, so that the texture lives as long as a material can still bind it.
        std::shared_ptr<QSGTexture> Source;
        TextureWrap Wrap;
        bool IsFiltered;
        /// The texture's `Texture::Serial` when it was resolved.
        uint64_t Serial;
        bool operator==(const Sampler&) const = default;
    };

    BatchMaterial(const Shader& program, bool isOpaque) : Program(program), IsOpaque(isOpaque) {
        // Even an opaque batch claims to blend: Qt then keeps the order without help from a depth buffer.
        setFlag(Blending | NoBatching);
    }

    QSGMaterialType* type() const override {
        // Qt recognises a type by its address and shares one shader among materials of the same
        // type. A map's values never move, so the addresses stay valid as it grows. Opacity is
        // part of the key because it changes the pipeline.
        static std::map<std::pair<const Shader*, bool>, QSGMaterialType> types;
        return &types[{&Program, IsOpaque}];
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    // Held by reference and used by address in `type`, so the shader must outlive the material.
    const Shader& Program;
    const bool IsOpaque;
    std::vector<std::byte> Properties;
    std::vector<Sampler> Samplers;
};

// One instance serves every material of its type. The constructor may therefore use only the
// program and opacity, and all else is taken from `current` at each draw.
struct BatchShader final : QSGMaterialShader {
    explicit BatchShader(const BatchMaterial& material) {
        setShaderFileName(VertexStage, ":/Shaders/Render/Render.vert.qsb");
        setShaderFileName(FragmentStage, QString::fromStdString(material.Program.ResourcePath()));
        setFlag(UpdatesGraphicsPipelineState, material.IsOpaque);
    }

    bool updateUniformData(RenderState& state, QSGMaterial* current, QSGMaterial*) override {
        const auto& properties = static_cast<BatchMaterial&>(*current).Properties;
        const float opacity = state.opacity();
        auto* uniforms = reinterpret_cast<std::byte*>(state.uniformData()->data());
        // The buffer starts with the matrix in bytes 0 to 63 and the opacity in 64 to 67; the
        // material's own properties follow from `PropertiesOffset`.
        std::memcpy(uniforms, state.combinedMatrix().constData(), 16 * sizeof(float));
        std::memcpy(uniforms + 16 * sizeof(float), &opacity, sizeof opacity);
        if (!properties.empty())
            std::ranges::copy(properties, uniforms + Shader::PropertiesOffset);
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* current,
                            QSGMaterial*) override {
        // Texture bindings count from 1, so binding 1 is the first sampler.
        const BatchMaterial::Sampler& sampler = static_cast<BatchMaterial&>(*current).Samplers[binding - 1];
        QSGTexture& source = *sampler.Source;
        source.setFiltering(sampler.IsFiltered ? QSGTexture::Linear : QSGTexture::Nearest);
        source.setHorizontalWrapMode(sampler.Wrap == TextureWrap::Clamp ? QSGTexture::ClampToEdge : QSGTexture::Repeat);
        // `Clamp` clamps both ways and `Repeat` repeats both ways; any other wrap repeats across
        // and clamps up and down.
        source.setVerticalWrapMode(sampler.Wrap == TextureWrap::Repeat ? QSGTexture::Repeat : QSGTexture::ClampToEdge);
        // Queues any upload that the texture still has pending, which must happen before it is
        // sampled in this frame.
        source.commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = &source;
    }

    bool updateGraphicsPipelineState(RenderState&, GraphicsPipelineState* pipeline, QSGMaterial*,
                                     QSGMaterial*) override {
        // Reached only for opaque batches, as the constructor sets the flag for them alone. It
        // undoes the blending that the material claims.
        pipeline->blendEnable = false;
        return true;
    }
};

QSGMaterialShader* BatchMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new BatchShader(*this);
}

// Drawn with the quads' vertex layout.
static_assert(sizeof(DrawList::PackedVertex) == sizeof(QuadNode::Vertex));
// `SetTriangles` copies raw bytes, so a field at another offset would silently feed the wrong
// attribute.
static_assert(offsetof(DrawList::PackedVertex, Uv) == offsetof(QuadNode::Vertex, U));
static_assert(offsetof(DrawList::PackedVertex, Rgba) == offsetof(QuadNode::Vertex, Tint));
static_assert(offsetof(DrawList::PackedVertex, Extra) == offsetof(QuadNode::Vertex, Edge));

class BatchNode final : public QSGGeometryNode {
public:
    BatchNode() : _geometry(QuadNode::VertexLayout(), 0) {
        _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&_geometry);
        // The node deletes its material, also when `setMaterial` replaces it. The geometry is a
        // member and must not be owned this way.
        setFlag(OwnsMaterial);
    }

    void SetTriangles(const DrawList& list, const DrawList::Batch& batch) {
        const auto vertices = list.VerticesOf(batch);
        const auto indices = list.IndicesOf(batch);
        if (IsSame(vertices, _geometry.vertexData(), _geometry.vertexCount()) &&
            IsSame(indices, _geometry.indexData(), _geometry.indexCount()))
            return;
        // Allocating may move the data, so the pointers are fetched only afterwards.
        _geometry.allocate(int(vertices.size()), int(indices.size()));
        std::memcpy(_geometry.vertexData(), vertices.data(), vertices.size_bytes());
        std::memcpy(_geometry.indexData(), indices.data(), indices.size_bytes());
        markDirty(DirtyGeometry);
    }

    void SetLook(const DrawList& list, const DrawList::Batch& batch, QQuickWindow& window) {
        const Material& look = batch.Look;
        // A copy, because the time is written into it while the list stays as it was.
        std::vector<std::byte> properties(look.Properties().begin(), look.Properties().end());
        if (const Shader::Uniform* uniform = look.Program().FindUniform("_Time")) {
            // Wrapped as a double and only then narrowed: 7205 seconds become 5. A look that uses
            // the time thus differs from frame to frame and is marked dirty as it advances.
            const auto time = float(std::fmod(Time::Now(), TimePeriod));
            std::memcpy(&properties[uniform->Offset], &time, sizeof time);
        }
        std::vector<BatchMaterial::Sampler> samplers;
        for (const auto& [source, wrap, pixelsPerUnit, isFiltered] : look.Textures()) {
            // A missing texture still takes its slot, as leaving it out would shift the bindings
            // of those after it.
            const std::shared_ptr<Texture> texture = source ? source : Texture::White();
            std::shared_ptr<QSGTexture> resolved =
                texture->Resolve(window, DrawListNode::TextureScale(list, batch, pixelsPerUnit));
            samplers.push_back({std::move(resolved), wrap, isFiltered, texture->Serial()});
        }

        auto* shown = static_cast<BatchMaterial*>(material());
        // Another program or opacity means another material type, so the material is replaced
        // rather than changed. The new one is empty and is filled below, like one whose contents
        // differ.
        if (!shown || &shown->Program != &look.Program() || shown->IsOpaque != look.IsOpaque)
            setMaterial(shown = new BatchMaterial(look.Program(), look.IsOpaque));
        else if (shown->Properties == properties && shown->Samplers == samplers)
            return;
        shown->Properties = std::move(properties);
        shown->Samplers = std::move(samplers);
        markDirty(DirtyMaterial);
    }

private:
    template <class T>
    static bool IsSame(std::span<const T> items, const void* shown, int shownCount) {
        return std::ssize(items) == shownCount &&
               (items.empty() || std::memcmp(items.data(), shown, items.size_bytes()) == 0);
    }

    QSGGeometry _geometry;
};

} // namespace

// The shaders are compiled for Qt's rendering hardware interface, so a window with another
// backend, such as the software renderer, cannot show them.
bool DrawListNode::IsSupported(const QQuickWindow& window) {
    return QSGRendererInterface::isApiRhiBased(window.rendererInterface()->graphicsApi());
}

float DrawListNode::TextureScale(const DrawList& list, const DrawList::Batch& batch, float pixelsPerUnit) {
    // Target pixels for each texture pixel. At 20 pixels per unit, a texture with 10 of its own
    // per unit gives 2; one that names no density uses the size measured on the batch's triangles.
    return list.PixelsPerUnit() * (pixelsPerUnit > 0 ? 1 / pixelsPerUnit : batch.TexelSize);
}

void DrawListNode::Place(const Affine& toItem, float itemHeight) {
    const auto& [x, y, origin] = toItem;
    // Flips from y up to the item's y down: with no other transform, a point at height 100 in an
    // item 600 high lands at 500.
    const QMatrix4x4 placed(QTransform(x.X, -x.Y, y.X, -y.Y, origin.X, itemHeight - origin.Y));
    // Any change, even to the same matrix, has a cached picture that holds the list drawn again.
    if (placed != matrix())
        setMatrix(placed);
}

void DrawListNode::Show(const DrawList& list, QQuickWindow& window) {
    // A new scene brings a dozen pictures to draw from their SVG: the threads of the sprite cache draw them while this
    // one takes them in turn, drawing those that no thread has begun.
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const auto& [source, wrap, pixelsPerUnit, isFiltered] : batch.Look.Textures()) {
            // The scale must be the one that `SetLook` resolves with, or the prepared picture
            // would not be the one asked for.
            if (source)
                source->Prepare(DrawListNode::TextureScale(list, batch, pixelsPerUnit));
        }
    }
    QSGNode* next = firstChild();
    for (const DrawList::Batch& batch : list.Batches()) {
        // The cast relies on every child being a `BatchNode`, so nothing else may be appended to
        // this node.
        auto* node = next ? static_cast<BatchNode*>(next) : new BatchNode;
        node->SetTriangles(list, batch);
        node->SetLook(list, batch, window);
        if (!next)
            appendChildNode(node);
        // A node just appended is the last child, so `next` stays null and the remaining batches
        // get new nodes too.
        next = node->nextSibling();
    }
    // Nodes beyond the last batch. The sibling is read before the delete, which also takes the
    // node out of its parent.
    while (next)
        delete std::exchange(next, next->nextSibling());
}

} // namespace pw
