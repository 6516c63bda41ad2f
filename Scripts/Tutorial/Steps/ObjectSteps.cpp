/*
 * Carries out the tutorial steps that act on objects in the scene. Most look up their target by
 * the data asset it is tagged with, and button steps differ only in what they apply to the button
 * found. The focus macro builds three such steps and runs them in order with its own target.
 */
#include "Scripts/Tutorial/Steps/ObjectSteps.h"

#include "Platform/Scene/Scenes.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/Eggs/EggOpenMenu.h"
#include "Scripts/UI/SinglePlayer/SuperStarUnlockMenu.h"

namespace pw {

PW_QML_BASE(TutorialObjectStep)
PW_QML_BASE(TutorialButtonStep)
PW_QML_TYPE(BringButtonToForeground)
PW_QML_TYPE(RestoreButtonSortingOrder)
PW_QML_TYPE(ShowButton)
PW_QML_TYPE(HideButton)
PW_QML_TYPE(SetButtonPosition)
PW_QML_TYPE(HideTutorialObject)
PW_QML_TYPE(PointAtTutorialObject)
PW_QML_TYPE(FocusButtonTutorialMacro)
PW_QML_TYPE(ScreenTapOpenEggMenu)
PW_QML_TYPE(SuperStarUnlockMenuShowRewards)

bool TutorialObjectStep::IsTarget(const TutorialObject& object) const {
    // Compares addresses, so another data asset with the same content is no match.
    return &object.Data() == &Assets::Load<TutorialObjectData>(ObjectID);
}

template <class T>
T* TutorialObjectStep::FindTarget() const {
    // Inactive objects are searched as well, since a step may have to show one. If several carry
    // the tag, the first found is taken.
    for (T* object : Scenes::FindAll<T>(true)) {
        if (IsTarget(*object))
            return object;
    }
    Log::Error("Failed to find tutorial object: {0}", Assets::Load(ObjectID).Name());
    return nullptr;
}

Task<> TutorialButtonStep::Run(CancellationToken) {
    if (auto* button = FindTarget<TutorialUIButton>())
        ApplyTo(*button);
    return {};
}

Task<> HideTutorialObject::Run(CancellationToken) {
    const auto* target = FindTarget<TutorialObject>();
    if (!target)
        return {};
    // At alpha 0 the object stays active, so its components keep running.
    if (auto* group = target->GetComponent<CanvasGroup>())
        group->SetAlpha(0);
    else
        target->Object().SetActive(false);
    return {};
}

Task<> PointAtTutorialObject::Run(CancellationToken) {
    const auto* target = FindTarget<TutorialObject>();
    if (!target)
        return {};
    TutorialPointer& pointer = TutorialManager::Singleton()->GetPointer(_pointerType);
    SceneObject& hand = pointer.Object();
    hand.SetActive(true);
    hand.SetLocalScale({_scale, _scale});
    // Needs the scale set above, and has to come before the flip: a negative X scale would turn
    // the whole offset round, Y included. Under an unscaled parent, a scale of 0.5 turns an offset
    // of (10, -20) into (5, -10).
    hand.SetPosition(target->Object().Position() + Offset * hand.WorldScale().X);
    if (FlipHorizontal)
        hand.SetLocalScale({-_scale, _scale});
    pointer.PlayAnimation(Animation == AnimationType::Hold ? "hold" : "tap");
    return {};
}

Task<> FocusButtonTutorialMacro::Run(CancellationToken token) {
    ShowButton show;
    BringButtonToForeground raise;
    PointAtTutorialObject point;
    // Pointer type and scale are not passed on, so the macro uses the primary hand at scale 1.
    point.Offset = _fingerOffset;
    point.Animation = _animationType;
    point.FlipHorizontal = _flipHorizontal;
    const std::array<TutorialObjectStep*, 3> steps{&show, &raise, &point};
    for (TutorialObjectStep* step : steps) {
        step->ObjectID = ObjectID;
        // Each step finishes before the next starts, so the button is active before it is raised
        // and pointed at.
        const Task<> running = step->Execute(token);
        co_await running;
    }
}

Task<> ScreenTapOpenEggMenu::Run(CancellationToken) {
    Ref(Scenes::Find<EggOpenMenu>(true))->OnScreenTapped();
    return {};
}

Task<> SuperStarUnlockMenuShowRewards::Run(CancellationToken) {
    // Without this menu the step does nothing, and the tutorial goes on.
    if (auto* menu = Scenes::Find<SuperStarUnlockMenu>(true))
        menu->ShowRewardsView();
    return {};
}

} // namespace pw

#include "moc_ObjectSteps.cpp"
