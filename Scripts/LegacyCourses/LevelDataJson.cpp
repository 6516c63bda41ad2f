/*
 * Ties the JSON keys of a level file to the members of the structs that hold it. Each `Schema`
 * builds its table on the first call and returns the same one afterwards.
 * `LevelDataJson::FromJson` is the way in: it parses the text and fills a level, whose nodes hold
 * actions, glows and further nodes, each with the table of its own type. A member listed with a
 * converter accepts the looser notation of the format.
 */
#include "Scripts/LegacyCourses/LevelDataJson.h"

namespace pw::legacy {

namespace {

// For a member that stores a finished colour. A node's `ColorRaw` and `WaterColorRaw` are listed
// without it because they keep the packed number.
constexpr JsonVia<UIntToColor32Converter> AsColor;
// With this, 1, "1" and "True" all set a flag. Flags listed without it, such as `IsInvisible`, do
// not go through that conversion.
constexpr JsonVia<NumberToBoolConverter> AsFlag;
// Takes 12 and "12" alike. Its target must be a `std::int64_t`, an optional one or a list of them;
// it cannot fill an `int`, so adding it to such a member means changing the member's type.
constexpr JsonVia<StringToLongConverter> AsLong;
// Takes text such as "{120,45.5}". The list overload of its converter calls itself for inner
// lists, which is how the vertices of a node are filled. No scaling happens here: the values stay
// as the file gives them.
constexpr JsonVia<StringToVector2Converter> AsVector;

} // namespace

const JsonSchema<PositionActionJson>& PositionActionJson::Schema() {
    using R = PositionActionJson;
    // Only `move-position` needs a converter, as it is written as text; the other members take
    // plain values.
    static const JsonSchema<R> schema{
        {"interpolate-mode", &R::InterpolateMode},
        {"type", &R::Type},
        {"period", &R::Period},
        {"move-position", &R::MovePosition, AsVector},
    };
    return schema;
}

const JsonSchema<RotationActionJson>& RotationActionJson::Schema() {
    using R = RotationActionJson;
    // Shares its first three keys with the table of `PositionActionJson`, but the two types are
    // separate, so a change to a shared key has to be made in both.
    static const JsonSchema<R> schema{
        {"interpolate-mode", &R::InterpolateMode},
        {"type", &R::Type},
        {"period", &R::Period},
        {"rotation-rate", &R::RotationRate},
    };
    return schema;
}

const JsonSchema<GlowDataJson>& GlowDataJson::Schema() {
    using R = GlowDataJson;
    // The colour is unpacked while reading, so the packed number is not kept, unlike in a node.
    static const JsonSchema<R> schema{
        {"depth", &R::Depth},
        {"choke", &R::Choke},
        {"color", &R::Color, AsColor},
    };
    return schema;
}

const JsonSchema<GlowJson>& GlowJson::Schema() {
    using R = GlowJson;
    // These keys contain a space and a capital letter, unlike the hyphenated ones around them.
    // Each fills an optional, so a glow that was never read can be told from one whose values are
    // zero.
    static const JsonSchema<R> schema{
        {"Glow 1", &R::Glow1},
        {"Glow 2", &R::Glow2},
        {"Glow 3", &R::Glow3},
    };
    return schema;
}

// One table serves every kind of node. It also leads back to itself: the items of `snapped-nodes`
// are full `NodeJson` values, so nodes nested to any depth are read with it.
const JsonSchema<NodeJson>& NodeJson::Schema() {
    using R = NodeJson;
    // Some keys look alike but are separate: "texture" fills `TextureFile`, while "Texture" fills
    // `Texture`. The two repeat modes differ as well: the one for positions goes through `AsLong`,
    // the one for rotations is read as a plain `int`.
    static const JsonSchema<R> schema{
        {"id", &R::Id},
        {"nodeName", &R::NodeName},
        {"type", &R::Type},
        {"zOrder", &R::ZOrder},
        {"isSecondaryFlag", &R::IsSecondaryFlag},
        {"is-space", &R::IsSpace},
        {"caveNode", &R::CaveNode, AsFlag},
        {"forceEdgeCollider", &R::ForceEdgeCollider, AsFlag},
        {"collisionsEnabled", &R::CollisionsEnabled, AsFlag},
        {"color", &R::ColorRaw},
        {"position", &R::PositionRaw, AsVector},
        {"relative-position", &R::RelativePositionRaw, AsVector},
        {"position-actions", &R::PositionActions},
        {"position-actions-repeat-mode", &R::PositionActionsRepeatMode, AsLong},
        {"angle", &R::Angle},
        {"phaseOffset", &R::PhaseOffset},
        {"phaseOnDuration", &R::PhaseOnDuration},
        {"phaseOffDuration", &R::PhaseOffDuration},
        {"laser-point", &R::LaserPoint, AsVector},
        {"terrain-id", &R::TerrainId},
        {"rotation-actions", &R::RotationActions},
        {"rotation-actions-repeat-mode", &R::RotationActionsRepeatMode},
        {"width", &R::Width},
        {"height", &R::Height},
        {"depthShaderEnabled", &R::DepthShaderEnabled, AsFlag},
        {"snapped-nodes", &R::SnappedNodes},
        {"hideDepthEnabled", &R::HideDepthEnabled, AsFlag},
        {"texture", &R::TextureFile},
        {"Texture", &R::Texture},
        {"showContours", &R::ShowContours, AsLong},
        {"vertices-processed", &R::VerticesProcessed, AsVector},
        {"vertices-original", &R::VerticesOriginal, AsVector},
        {"Green Texture", &R::GreenTexture},
        {"padding-top", &R::PaddingTop, AsLong},
        {"padding-left", &R::PaddingLeft, AsLong},
        {"padding-right", &R::PaddingRight, AsLong},
        {"padding-bottom", &R::PaddingBottom, AsLong},
        {"alpha-texture", &R::AlphaTexture},
        {"node-rotation", &R::NodeRotation},
        {"texture-mask", &R::TextureMask},
        {"texture-green-mask", &R::TextureGreenMask},
        {"texture-sticky-mask", &R::TextureStickyMask},
        {"texture-acid-mask", &R::TextureAcidMask},
        {"terrain-offset", &R::TerrainOffset, AsVector},
        {"Main Texture", &R::MainTexture},
        {"glow", &R::Glow},
        {"scale", &R::Scale, AsVector},
        {"mask-name", &R::MaskName},
        {"water-color", &R::WaterColorRaw},
        {"hazard-lines", &R::HazardLines},
        {"dir", &R::Dir},
        {"strength", &R::Strength},
        {"size", &R::Size, AsVector},
        {"radius", &R::Radius},
        {"gravity-tex-frame", &R::GravityTexFrame},
        {"gravity-tex-1", &R::GravityTex1},
        {"gravity-tex-2", &R::GravityTex2},
        {"linked-portal-id", &R::LinkedPortalId},
        {"portal-point", &R::PortalPoint, AsVector},
        {"is-invisible", &R::IsInvisible},
        {"node-anchor", &R::NodeAnchor, AsVector},
        {"particle-data", &R::ParticleData},
    };
    return schema;
}

const JsonSchema<SnappedNodeJson>& SnappedNodeJson::Schema() {
    using R = SnappedNodeJson;
    // Differs from the table of `NodeJson` in more than length: here `color` is unpacked at once,
    // `zOrder` and both repeat modes go through `AsLong`, and the actions stay unparsed JSON.
    static const JsonSchema<R> schema{
        {"id", &R::Id},
        {"nodeName", &R::NodeName},
        {"type", &R::Type},
        {"zOrder", &R::ZOrder, AsLong},
        {"rotation-actions", &R::RotationActions},
        {"isSecondaryFlag", &R::IsSecondaryFlag},
        {"is-space", &R::IsSpace},
        {"position-actions", &R::PositionActions},
        {"position", &R::PositionRaw, AsVector},
        {"relative-position", &R::RelativePosition, AsVector},
        {"angle", &R::Angle},
        {"phaseOffset", &R::PhaseOffset},
        {"phaseOnDuration", &R::PhaseOnDuration},
        {"phaseOffDuration", &R::PhaseOffDuration},
        {"laser-point", &R::LaserPoint, AsVector},
        {"color", &R::Color, AsColor},
        {"position-actions-repeat-mode", &R::PositionActionsRepeatMode, AsLong},
        {"rotation-actions-repeat-mode", &R::RotationActionsRepeatMode, AsLong},
    };
    return schema;
}

const JsonSchema<LevelDataJson>& LevelDataJson::Schema() {
    using R = LevelDataJson;
    // No member here needs a converter of its own. `nodes` leads on to the table of `NodeJson`,
    // and through it to everything else in the level.
    static const JsonSchema<R> schema{
        {"shot-dir", &R::ShotDirection}, {"gravity", &R::Gravity}, {"par", &R::Par},
        {"space-hole", &R::SpaceHole},   {"nodes", &R::Nodes},     {"hole-num", &R::HoleNumber},
    };
    return schema;
}

LevelDataJson LevelDataJson::FromJson(std::string_view json) {
    // As in `CourseDataJson`, the `pw::` keeps the call from finding this member. The text is
    // parsed in full before the first member is filled.
    return pw::FromJson<LevelDataJson>(ParseJson(json));
}

} // namespace pw::legacy
