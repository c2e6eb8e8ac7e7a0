#pragma once

#include "stage/Easing.h"

/// How panels come and go: in with a small overshoot, out with a small wind-up.
/// They are constants, so there is no shared instance to set up or to keep across scenes.
/// There is no sharp out-back curve: nothing on our screens eases by one.
namespace Trovane::CustomAnimCurves {

inline const Curve BottomPanelShowCurve{{0, 0}, {0.3F, 0.75F}, {0.65F, 1.04F}, {1, 1}};
inline const Curve BottomPanelHideCurve{{0, 0}, {0.25F, -0.02F}, {0.6F, 0.3F}, {1, 1}};
inline const Curve LeftCommanderPanelShowCurve{{0, 0}, {0.3F, 0.8F}, {0.6F, 1.03F}, {1, 1}};
inline const Curve ArtifactPanelShowCurve{{0, 0}, {0.35F, 0.8F}, {0.7F, 1.03F}, {1, 1}};
inline const Curve RightScorePanelShowCurve{{0, 0}, {0.35F, 0.8F}, {0.7F, 1.02F}, {1, 1}};
inline const Curve PilotPanelShowCurve{{0, 0}, {0.3F, 0.8F}, {0.6F, 1.05F}, {1, 1}};
inline const Curve PilotPanelHideCurve{{0, 0}, {0.3F, -0.04F}, {1, 1}};
inline const Curve RightScoreTargetMoveCurve{{0, 0}, {0.5F, 0.85F}, {1, 1}};

}  // namespace Trovane::CustomAnimCurves
