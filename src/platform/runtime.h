// What nearly every game class needs: objects, components, assets, routines, time, maths and the log.
#pragma once

#include "platform/content/asset.h"
#include "platform/content/library.h"
#include "platform/content/response.h"
#include "platform/content/type.h"
#include "platform/device/log.h"
#include "platform/math/color.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"
#include "platform/routines/clock.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/signal.h"
#include "platform/scene/transform.h"

namespace zeppit {
using namespace platform;
}  // namespace zeppit
