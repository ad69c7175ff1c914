// The headless backend: frames drawn by SDL's software renderer into an off-screen surface. Needs
// no display and no SDL_Init.

#include "host/render/render_backend_internal.h"

namespace Host::detail {

namespace {

class HeadlessBackend final : public RenderBackend {
public:
    bool BeginFrame(int width, int height) override { return target_.Resize(width, height); }
    SdlCanvas& Canvas() override { return target_.Canvas(); }
    bool ReadFrame(Texture& out) override { return target_.Valid() && target_.Read(out); }
    void Present() override {
        // The software renderer queues commands; flushing puts the frame into the surface.
        if (target_.Canvas().renderer) SDL_RenderFlush(target_.Canvas().renderer);
        EndCanvasFrame(target_.Canvas());
    }
    [[nodiscard]] bool Headless() const noexcept override { return true; }
    [[nodiscard]] const char* Name() const noexcept override { return "headless"; }

private:
    SoftwareTarget target_;
};

}  // namespace

std::unique_ptr<RenderBackend> MakeHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

}  // namespace Host::detail
