// Questions to the world of colliders. They see every move made so far, find triggers too, and answer in the order
// in which the colliders were made. Use the pointers at once, or keep them in a Ref.
#pragma once

#include "engine/physics/Collider.h"

namespace physics {

std::vector<Collider*> overlapPoint(Vec2 point);
std::vector<Collider*> overlapCircle(Vec2 centre, float radius);
std::vector<Collider*> overlapRect(const Rect& rect);
std::vector<Collider*> overlap(const Convex& shape);
std::vector<Collider*> activeColliders();

// These build no list, so a path finder can ask them a million times.
bool touchesTag(Vec2 centre, float radius, std::string_view tag);
bool isBlocked(Vec2 centre, float radius); // by a solid that no body carries
bool isBlocked(const Convex& shape);       // Convex::segment(a, b, radius) tests a whole stride

} // namespace physics
