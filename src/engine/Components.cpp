/*
 * Gives a registry the component types for rendering, interface, animation and physics in one
 * call, each group as the template arguments of one `add`, so the set is fixed at compile time.
 */
#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/physics/AreaCollider.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SortGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/TileMap.h"
#include "engine/render/TileShape.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitToText.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRoot.h"

// A new engine component needs its header among the includes above and its name in one of these
// lists, since nothing here finds types by itself.
void registerEngineComponents(Registry& registry)
{
    registry.add<Camera, SortGroup, Sprite, TileMap, TileShape>();
    registry.add<Button, FitToText, GridLayout, HitArea, Image, Label, Mask, OpacityGroup, ScrollView, Slider,
                 StackLayout, Toggle, UIRoot>();
    registry.add<Animator, ClipPlayer, Particles>();
    registry.add<AreaCollider, Body, BoxCollider, CapsuleCollider, CircleCollider>();
}
