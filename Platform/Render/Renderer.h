#pragma once

#include "Platform/Render/Drawing/DrawList.h"
#include "Platform/Scene/Component.h"

namespace pw {

/// An object that shows the renderers below it itself, in place of the world view. See `RenderItem`.
class RenderStage {
public:
    virtual Vec2 ScreenToStage(Vec2 screenPoint) const = 0;

protected:
    ~RenderStage() = default;
};

/// Draws something at its object for as long as it is enabled: in the world, or on the nearest stage above it.
/// Renderers are drawn by layer, then by order, then in the order in which they were created.
class Renderer : public Component {
    Q_OBJECT
    Q_PROPERTY(Layer sortingLayer MEMBER SortingLayer)
    Q_PROPERTY(int sortingOrder MEMBER SortingOrder)
    Q_PROPERTY(QColor color MEMBER Tint)
    Q_PROPERTY(bool additive READ IsAdditive WRITE SetAdditive)
    Q_PROPERTY(QString texture READ TextureKey WRITE SetTextureKey)
    Q_PROPERTY(QString shader READ ShaderName WRITE SetShaderName)

public:
    /// From back to front.
    enum class Layer { Sky, Scenery, BehindTerrain, Terrain, Default, RemotePlayer, LocalPlayer, Foreground, Overlay };
    Q_ENUM(Layer)

    ~Renderer() override;

    /// Adds the enabled renderers of `stage` to `list` in their order. With no stage, those of the world.
    static void DrawAll(DrawList& list, const RenderStage* stage = nullptr);
    /// The enabled renderers of the world, in the order in which `DrawAll` adds them.
    static std::vector<Renderer*> WorldInOrder();

    /// Adds this renderer alone, whether it is enabled or not.
    virtual void Draw(DrawList& list) = 0;

    /// The stage that shows it, or none in the world.
    const RenderStage* Stage() const;
    /// From its object's space to its stage's, or to the world. What a renderer leaves behind stays in that space.
    Affine LocalToStage() const;
    /// Scaled time in the world; real time on a stage, as menus go on while the game is paused.
    float DeltaTime() const { return Stage() ? Time::UnscaledDeltaTime() : Time::DeltaTime(); }

    /// Sets the main texture to the SVG with this asset key; an empty key is white.
    void SetTexture(const std::string& key);
    /// Changes the shader, keeping the main texture and the blending but no other property.
    void SetShader(std::string_view name);

    Layer SortingLayer = Layer::Default;
    int SortingOrder = 0;
    /// Multiplies all that it draws.
    Color Tint;
    /// This renderer's own shader properties.
    Material Look;
    /// What it draws changes only when its object, the camera or its settings do: not with time alone, neither in its
    /// shader's "_Time" nor otherwise. The world view may then keep its drawing in a picture. See `WorldView`.
    bool IsStill = false;

protected:
    explicit Renderer(std::string_view shader = "Render/Sprite");

    void OnEnabled() override;
    void OnDisabled() override;

    /// An empty mesh to build in and hand to the list, shared by all renderers.
    static Mesh& ScratchMesh();

private:
    static void SortEnabled();
    bool IsAdditive() const { return Look.IsAdditive; }
    void SetAdditive(bool isAdditive) { Look.IsAdditive = isAdditive; }
    QString TextureKey() const { return _textureKey; }
    void SetTextureKey(const QString& key);
    QString ShaderName() const { return QString::fromStdString(Look.Program().Name()); }
    void SetShaderName(const QString& name);

    const uint64_t _serial;
    String _textureKey;
    mutable const SceneObject* _stageObject = nullptr;
    mutable const RenderStage* _stage = nullptr;
    mutable std::optional<uint64_t> _stageRevision;
};

} // namespace pw
