/*
 * Mirrors a level file in plain structs. A `LevelDataJson` owns its nodes by value, and a node
 * likewise owns its actions, vertices, glow and snapped nodes. Raw members keep the file's points
 * and packed colours; accessors such as `Position` and `WaterColor` convert them anew on each
 * call, so a change to a raw member shows at once. An optional member can tell a value that was
 * not given from zero or false.
 */
#pragma once

#include "Scripts/LegacyCourses/Constants.h"
#include "Scripts/LegacyCourses/CourseJsonConverters.h"
#include "Scripts/LegacyCourses/ParticleDataJson.h"

namespace pw::legacy {

/// A step of the movement of a node.
struct PositionActionJson {
    int InterpolateMode = 0;
    std::string Type;
    float Period = 0;
    // In the file's points: unlike a node's position, it has no accessor that divides by
    // `PTM_RATIO`.
    Vec2 MovePosition;

    static const JsonSchema<PositionActionJson>& Schema();
};

/// A step of the rotation of a node.
struct RotationActionJson {
    int InterpolateMode = 0;
    std::string Type;
    float Period = 0;
    int RotationRate = 0;

    static const JsonSchema<RotationActionJson>& Schema();
};

struct GlowDataJson {
    float Depth = 0;
    float Choke = 0;
    // The type needs its `pw::` because the member of the same name hides it inside the struct.
    pw::Color Color = pw::Color::Clear();

    static const JsonSchema<GlowDataJson>& Schema();
};

struct GlowJson {
    std::optional<GlowDataJson> Glow1;
    std::optional<GlowDataJson> Glow2;
    std::optional<GlowDataJson> Glow3;

    static const JsonSchema<GlowJson>& Schema();
};

/// Anything in a level; `Type` tells what, and so which of the fields it uses.
struct NodeJson {
    std::string Id;
    std::string NodeName;
    std::string Type;
    int ZOrder = 0;
    std::optional<bool> IsSecondaryFlag;
    std::optional<bool> IsSpace;
    bool CaveNode = false;
    bool ForceEdgeCollider = false;
    // Starts as true, unlike `CaveNode` and `ForceEdgeCollider`.
    bool CollisionsEnabled = true;
    // Kept packed because the number can be read in two layouts, by `Color` or by `Color24`.
    std::uint32_t ColorRaw = 0;
    // In points: {120, 45} here is {12, 4.5} from `Position`.
    Vec2 PositionRaw;
    std::optional<Vec2> RelativePositionRaw;
    std::vector<PositionActionJson> PositionActions;
    std::int64_t PositionActionsRepeatMode = 0;
    float Angle = 0;
    float PhaseOffset = 0;
    float PhaseOnDuration = 0;
    float PhaseOffDuration = 0;
    Vec2 LaserPoint;
    std::string TerrainId;
    std::vector<RotationActionJson> RotationActions;
    int RotationActionsRepeatMode = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    bool DepthShaderEnabled = true;
    // A vector may hold the type that is still being defined; a plain or optional `NodeJson`
    // member could not.
    std::vector<NodeJson> SnappedNodes;
    std::optional<bool> HideDepthEnabled;
    std::string TextureFile;
    std::string Texture;
    std::optional<std::int64_t> ShowContours;
    // A list of lists of points, still in the file's units. Divide by `PTM_RATIO` before combining
    // them with `Position`.
    std::vector<std::vector<Vec2>> VerticesProcessed;
    std::vector<std::vector<Vec2>> VerticesOriginal;
    std::string GreenTexture;
    std::optional<std::int64_t> PaddingTop;
    std::optional<std::int64_t> PaddingLeft;
    std::optional<std::int64_t> PaddingRight;
    std::optional<std::int64_t> PaddingBottom;
    std::string AlphaTexture;
    float NodeRotation = 0;
    std::string TextureMask;
    std::string TextureGreenMask;
    std::string TextureStickyMask;
    std::string TextureAcidMask;
    Vec2 TerrainOffset;
    std::string MainTexture;
    std::optional<GlowJson> Glow;
    // One on both axes is the neutral scale; a zero vector would flatten the node.
    Vec2 Scale = {1, 1};
    std::string MaskName;
    // Packed as 0xRRGGBBAA, so it starts as red 0x3B, green 0xA0 and blue 0xFF at full alpha.
    std::uint32_t WaterColorRaw = 0x3BA0FFFF;
    std::vector<std::string> HazardLines;
    int Dir = 0;
    int Strength = 0;
    Vec2 Size;
    float Radius = 0;
    std::string GravityTexFrame;
    std::string GravityTex1;
    std::string GravityTex2;
    std::string LinkedPortalId;
    Vec2 PortalPoint;
    bool IsInvisible = false;
    Vec2 NodeAnchor;
    std::optional<ParticleDataJson> ParticleData;

    pw::Color Color() const { return DataConversionUtils::Color32FromUint(ColorRaw); }
    // The layout matters: 0x00FF0000 is opaque red here, but `Color` would take it for green with
    // an alpha of 0.
    pw::Color Color24() const { return DataConversionUtils::Color24FromUint(ColorRaw); }
    pw::Color WaterColor() const { return DataConversionUtils::Color32FromUint(WaterColorRaw); }
    /// In our units.
    Vec2 Position() const { return PositionRaw / Constants::PTM_RATIO; }
    std::optional<Vec2> RelativePosition() const {
        // An absent value stays absent and does not turn into a zero offset.
        return RelativePositionRaw ? std::optional(*RelativePositionRaw / Constants::PTM_RATIO) : std::nullopt;
    }
    static const JsonSchema<NodeJson>& Schema();
};

/// A reduced node. The files do not use it: what is snapped to a node is a full one.
struct SnappedNodeJson {
    std::string Id;
    std::string NodeName;
    std::string Type;
    std::int64_t ZOrder = 0;
    // Kept as raw JSON, where `NodeJson` reads typed steps.
    std::vector<Json> RotationActions;
    std::optional<bool> IsSecondaryFlag;
    std::optional<bool> IsSpace;
    std::vector<Json> PositionActions;
    Vec2 PositionRaw;
    // Holds the file's points under a plain name, whereas in `NodeJson` the member is
    // `RelativePositionRaw` and `RelativePosition` is the scaled accessor.
    Vec2 RelativePosition;
    float Angle = 0;
    float PhaseOffset = 0;
    float PhaseOnDuration = 0;
    float PhaseOffDuration = 0;
    Vec2 LaserPoint;
    pw::Color Color = pw::Color::Clear();
    std::int64_t PositionActionsRepeatMode = 0;
    std::int64_t RotationActionsRepeatMode = 0;

    Vec2 Position() const { return PositionRaw / Constants::PTM_RATIO; }
    std::array<float, 3> RelativePositionWithDepth() const {
        // Negating turns "further in front" into a smaller depth: a `ZOrder` of -400 gives 400 and
        // one of 50 gives -50. X and Y stay in points.
        return {RelativePosition.X, RelativePosition.Y, -static_cast<float>(ZOrder)};
    }
    static const JsonSchema<SnappedNodeJson>& Schema();
};

/// One hole.
struct LevelDataJson {
    std::int64_t ShotDirection = 0;
    float Gravity = 0;
    std::int64_t Par = 0;
    bool SpaceHole = false;
    std::vector<NodeJson> Nodes;
    int HoleNumber = 0;

    // Only 1 means left; every other value, the initial 0 included, does not.
    bool StartsFacingLeft() const { return ShotDirection == 1; }

    // Takes the text of a level file, not its path.
    static LevelDataJson FromJson(std::string_view json);
    static const JsonSchema<LevelDataJson>& Schema();
};

} // namespace pw::legacy
