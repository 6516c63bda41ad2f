#include <box2d/b2_timer.h>

// Box2D times each phase of every step, and of every island in it, for a profile that nothing here reads; on some
// machines a clock read costs as much as solving a contact. Box2D reaches its timer through the dynamic linker, which
// takes the first definition in load order, and this library always comes before Box2D's: so these replace it, and
// its profile reads 0.

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0;
}
