/*
 * Keeps a list of the enabled main cameras and maps between world and screen. The point and area
 * methods all apply or invert the one transform that `ToView` builds.
 */
#include "Platform/Render/Cameras/Camera.h"

#include "Platform/Render/Drawing/Mesh.h"
#include "Platform/Render/WorldView.h"
#include "Platform/Ui/Screen.h"

namespace pw {

PW_QML_TYPE(Camera)

namespace {

std::vector<Camera*> s_mainCameras;

} // namespace

Camera* Camera::Main() {
    return s_mainCameras.empty() ? nullptr : s_mainCameras.back();
}

void Camera::OnEnabled() {
    if (!IsMain)
        return;
    s_mainCameras.push_back(this);
    WorldView::Open();
}

void Camera::OnDisabled() {
    // Erasing a camera that was never listed does nothing, so `IsMain` need not be asked again; it
    // may have changed since.
    std::erase(s_mainCameras, this);
}

Affine Camera::ToView(Vec2 position, float degrees, Vec2 viewSize) const {
    // Only the height sets the scale: a size of 36 in a view 720 high gives 0.1 units per pixel.
    const Vec2 unitsPerPixel = Vec2::All(2 * OrthographicSize / viewSize.Y);
    return Affine{.Origin = viewSize / 2} * Affine::From(position, degrees, unitsPerPixel).Inverse();
}

Affine Camera::WorldToScreen() const {
    return ToView(Object().Position(), Object().Rotation(), Screen::Size());
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToScreen().Point(world);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return WorldToScreen().Inverse().Point(screen);
}

Rect Camera::VisibleArea() const {
    return Transformed({{}, Screen::Size()}, WorldToScreen().Inverse());
}

float Camera::Aspect() {
    return Screen::Size().X / Screen::Size().Y;
}

} // namespace pw

#include "moc_Camera.cpp"
