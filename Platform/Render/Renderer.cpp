/*
 * Keeps a list of the enabled renderers, sorts it when it is about to be used, and draws those
 * that belong to the stage asked for. A renderer finds its stage by climbing from its own object,
 * and its transform runs up to that same stage. The setters for QML log a failure instead of
 * throwing.
 */
#include "Platform/Render/Renderer.h"

#include "Platform/Scene/Scenes.h"

namespace pw {

PW_QML_BASE(Renderer)

namespace {

std::vector<Renderer*> s_enabled;
uint64_t s_nextSerial = 0;

/// QML cannot pass on an exception.
void LogFailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Error("{0}", failure.what());
    }
}

} // namespace

Renderer::Renderer(std::string_view shader) : Look(shader), _serial(s_nextSerial++) {}

Renderer::~Renderer() {
    // A renderer destroyed while still listed would leave a dangling pointer.
    std::erase(s_enabled, this);
}

void Renderer::OnEnabled() {
    s_enabled.push_back(this);
}

void Renderer::OnDisabled() {
    std::erase(s_enabled, this);
}

void Renderer::SortEnabled() {
    const auto place = [](const Renderer* renderer) {
        return std::tuple(renderer->SortingLayer, renderer->SortingOrder, renderer->_serial);
    };
    // Layer and order are plain fields that can change unannounced, so the order is checked at
    // each use. The serial settles ties, so equal renderers do not swap places.
    if (!std::ranges::is_sorted(s_enabled, {}, place))
        std::ranges::sort(s_enabled, {}, place);
}

void Renderer::DrawAll(DrawList& list, const RenderStage* stage) {
    SortEnabled();
    // Draw must not enable, disable or destroy a renderer, as that would change the list during
    // the walk.
    for (Renderer* renderer : s_enabled) {
        if (renderer->Stage() == stage)
            renderer->Draw(list);
    }
}

std::vector<Renderer*> Renderer::WorldInOrder() {
    SortEnabled();
    std::vector<Renderer*> world;
    std::ranges::copy_if(s_enabled, std::back_inserter(world),
                         [](const Renderer* renderer) { return !renderer->Stage(); });
    return world;
}

const RenderStage* Renderer::Stage() const {
    // The stage is looked up again only when the scene revision has moved on. The revision starts
    // out empty, so the first call looks it up.
    if (_stageRevision != Scenes::Revision()) {
        _stageRevision = Scenes::Revision();
        _stageObject = &Object();
        while (_stageObject && !dynamic_cast<const RenderStage*>(_stageObject))
            _stageObject = _stageObject->Parent();
        _stage = dynamic_cast<const RenderStage*>(_stageObject);
    }
    return _stage;
}

Affine Renderer::LocalToStage() const {
    // This call also refreshes the stage object at which the loop below ends.
    if (!Stage())
        return Object().LocalToWorld();
    Affine toStage;
    // The stage's own transform is left out, so a renderer on the stage object itself gets the
    // identity.
    for (const SceneObject* object = &Object(); object != _stageObject; object = object->Parent())
        toStage = Affine::From(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * toStage;
    return toStage;
}

void Renderer::SetTexture(const std::string& key) {
    const TextureWrap wrap = Look.Textures().empty() ? TextureWrap::Clamp : Look.Textures().front().Wrap;
    Look.SetMainTexture(key.empty() ? nullptr : Texture::Load(key), wrap);
    // Stored last, so that a failed load leaves the old key with the old texture.
    _textureKey = key;
}

void Renderer::SetShader(std::string_view name) {
    // Built apart from the current look, which stays whole if this throws.
    Material changed(name);
    changed.IsAdditive = Look.IsAdditive;
    changed.IsOpaque = Look.IsOpaque;
    if (!changed.Textures().empty() && !Look.Textures().empty())
        changed.SetMainTexture(Look.MainTexture(), Look.Textures().front().Wrap);
    Look = std::move(changed);
}

void Renderer::SetTextureKey(const QString& key) {
    LogFailureOf([&] { SetTexture(key.toStdString()); });
}

void Renderer::SetShaderName(const QString& name) {
    LogFailureOf([&] { SetShader(name.toStdString()); });
}

Mesh& Renderer::ScratchMesh() {
    static Mesh mesh;
    // Each call empties the same mesh, so a caller must be done with it before another asks.
    mesh.Clear();
    return mesh;
}

} // namespace pw

#include "moc_Renderer.cpp"
