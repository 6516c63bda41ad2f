/*
 * Setup ties the look to a laser and colours its parts once; from then on each frame reads the
 * laser's state and length and passes them to the sprites, particles and sound. Setup has to come
 * before the first frame update, which reads the laser without a check.
 */
#include "Scripts/Gameplay/Presentation/Nodes/LaserRenderer.h"

#include "Scripts/Gameplay/Simulation/Nodes/LaserNode.h"

namespace pw {

PW_QML_TYPE(LaserRenderer)

void LaserRenderer::Setup(LaserNode& laser) {
    _laser = &laser;
    SetBeamLength(laser.BeamLength());

    const Color tint = laser.BeamTintColor;
    const QColor hsv = QColor(tint).toHsv();
    // The sparks keep the beam's hue and brightness but are paler: a saturation of 1 becomes 0.7.
    const Color spark = QColor::fromHsvF(hsv.hueF(), hsv.saturationF() * 0.7f, hsv.valueF());
    SetColour(tint);
    _beam->Look.SetColor("_Tint", tint);
    _startParticleSystem->StartColors = _endParticleSystem->StartColors = {spark};
    _dustParticleSystem->ColorOverLifetime = {Color(tint.R, tint.G, tint.B, 0), Color(tint.R, tint.G, tint.B)};
}

void LaserRenderer::SetBeamLength(float length) {
    _beamLength = length;
    _beam->SetSize({length, _beam->Size().Y});
    // At length 0 the guide keeps its last size.
    if (length > 0)
        _guide->SetSize({length, _guide->Size().Y});
    _endParticleSystem->Object().SetLocalPosition({length, 0});
    _dustParticleSystem->ShapeSize.X = length;
    _dustParticleSystem->ShapeOffset.X = length / 2;
}

void LaserRenderer::OnFrameUpdate() {
    const bool isOn = _laser->IsLaserActive();
    // The sound changes only when the state does. As _wasOn starts false, a laser that is on in
    // its first frame starts its hum there.
    if (std::exchange(_wasOn, isOn) != isOn) {
        _hum->Stop();
        if (isOn) {
            _hum->Play();
            _hum->PlayOneShot(_fireSound);
        }
    }
    _beam->SetEnabled(isOn);
    _guide->SetEnabled(!isOn);
    _lamp->Tint.A = isOn ? 1 : 0.35f;
    for (ParticleSystem* particles : {_dustParticleSystem, _startParticleSystem, _endParticleSystem})
        particles->IsEmissionEnabled = isOn;
    // An exact comparison is enough, since _beamLength is a copy of the last length that was set.
    if (_laser->BeamLength() != _beamLength)
        SetBeamLength(_laser->BeamLength());
}

} // namespace pw

#include "moc_LaserRenderer.cpp"
