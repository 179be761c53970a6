#pragma once

#include "paint/RendererFixture.h"

// The renderer over a store that the painting suite draws with, as the lithology painters are
// part of it; and the black-and-white screen target the lithology keys are drawn for.
class LithoTest : public RendererTest {
protected:
    // The screen's own request in black and white: the swatches and kinds drawn as a
    // black-and-white image draws them, at the screen's places.
    class BlackAndWhiteTarget final : public TargetScope {
    public:
        explicit BlackAndWhiteTarget(RendererTest& test)
            : TargetScope(test, paint::PageTarget::Screen, true)
        {
        }
    };
};
