#pragma once

// What nearly every screen is built of.
#include "stage/Image.h"
#include "stage/Label.h"
#include "stage/Layout.h"
#include "stage/Node.h"
#include "stage/Panel.h"
#include "stage/Scene.h"
