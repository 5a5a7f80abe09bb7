/*
 * Draws a `DrawList` with OpenGL and holds the atlas pages it needs in texture memory, within a
 * budget. A missing page goes through `Send`, which opens its stream, `Receive`, which uploads its
 * bands, and `Settle`, which enters it in `mResidents`; one page at a time may arrive ahead of
 * need in `mAhead`. `mPictures` counts the pictures drawn and is the clock by which old pages are
 * dropped. Textures without a file are uploaded whole from their own pixels and are not dropped
 * for room. A GL context must be current before the renderer is made.
 */
#include "platform/render/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>
#include <malloc.h>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/render/PageStream.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace {

/// About what one battle shows at 1080 pixels, with room for a change of waves. A lower screen holds its pages in
/// fewer texels, and its budget shrinks alike.
constexpr double PAGE_BYTES_AT_FULL_DETAIL = 120 << 20;
/// Atlases repeat the edge of each sprite this many texels outwards, and a mipmap must keep at least one of them.
constexpr float EXTRUDED_TEXELS = 4;
// At level 2 one texel stands for 4 of the full page, which uses up the whole extruded edge.
constexpr int SMALLEST_MIPMAP = 2;
/// A screen's detail is rounded up to twelfths, so that a slight change of the window's size reads no page again.
constexpr float DETAIL_STEPS = 12;
/// Keeps a sprite on its sharper level until it has shrunk to about half.
constexpr float MIPMAP_BIAS = -0.45f;

constexpr int LARGE_BLOCK_BYTES = 512 * 1024;

constexpr const char* ATTRIBUTES[] = {"position", "texel", "rgba"};

constexpr const char* VERTEX_SHADER = R"(#version 120
attribute vec2 position, texel;
attribute vec4 rgba;
uniform vec2 screenSize, pageSize;
varying vec2 uv;
varying vec4 tint;
void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = texel / pageSize;
    tint = rgba;
})";

/// Every finish in one program, picked by the weights in `finish`: the software driver compiles each program again for
/// every kind of texture that it meets, and keeps all it has compiled.
constexpr const char* FRAGMENT_SHADER = R"(#version 120
uniform sampler2D page;
uniform vec3 finish;
varying vec2 uv;
varying vec4 tint;
void main() {
    vec4 t = texture2D(page, uv);
    vec4 coloured = t * tint;
    float grey = dot(coloured.rgb, vec3(0.3, 0.55, 0.15));
    gl_FragColor = coloured * finish.x + vec4(vec3(grey), coloured.a) * finish.y + t.a * tint * finish.z;
})";

/// The weights of `Normal`, `Grey` and `Silhouette`.
constexpr std::array<glm::vec3, 3> FINISH_WEIGHTS{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

/// The share of an atlas page's texels on each side that the screen can show.
float DetailOfScreen() {
    // Without this, a factor a hair above 8 twelfths would round up to 9. A factor of 0.7 gives
    // 8.4 steps and so a detail of 0.75.
    constexpr float ROUNDING = 0.01f;
    return std::min(1.0f, std::ceil(Canvas::ScaleFactor() * DETAIL_STEPS - ROUNDING) / DETAIL_STEPS);
}

int SmallestMipmap(float detail) {
    // A detail of 1 allows level 2, 0.5 level 1, and 0.25 or less only the page itself, as the
    // extruded edge shrinks along with the page.
    return std::clamp(static_cast<int>(std::floor(std::log2(EXTRUDED_TEXELS * detail))), 0, SMALLEST_MIPMAP);
}

template <class Function>
Function* Find(const char* name) {
    void* address = SDL_GL_GetProcAddress(name);
    if (!address) throw std::runtime_error(fmt::format("the graphics driver lacks {}", name));
    return reinterpret_cast<Function*>(address);
}

}  // namespace

// `decltype` takes just the type from the GL prototypes, so the program need not link to these
// functions. Each member is looked up when `Functions` is built, and a missing one throws there,
// not at its first use.
#define GL_FUNCTION(Name) decltype(gl##Name)* Name = Find<decltype(gl##Name)>("gl" #Name)

struct GlRenderer::Functions {
    GL_FUNCTION(AttachShader);
    GL_FUNCTION(BindAttribLocation);
    GL_FUNCTION(BindFramebuffer);
    GL_FUNCTION(BindTexture);
    GL_FUNCTION(BlendFunc);
    GL_FUNCTION(Clear);
    GL_FUNCTION(ClearColor);
    GL_FUNCTION(CompileShader);
    GL_FUNCTION(CreateProgram);
    GL_FUNCTION(CreateShader);
    GL_FUNCTION(DeleteFramebuffers);
    GL_FUNCTION(DeleteTextures);
    GL_FUNCTION(Disable);
    GL_FUNCTION(DrawElements);
    GL_FUNCTION(Enable);
    GL_FUNCTION(EnableVertexAttribArray);
    GL_FUNCTION(Finish);
    GL_FUNCTION(FramebufferTexture2D);
    GL_FUNCTION(GenFramebuffers);
    GL_FUNCTION(GenTextures);
    GL_FUNCTION(GenerateMipmap);
    GL_FUNCTION(GetProgramiv);
    GL_FUNCTION(GetUniformLocation);
    GL_FUNCTION(LinkProgram);
    GL_FUNCTION(ReadPixels);
    GL_FUNCTION(Scissor);
    GL_FUNCTION(ShaderSource);
    GL_FUNCTION(TexImage2D);
    GL_FUNCTION(TexParameterf);
    GL_FUNCTION(TexParameteri);
    GL_FUNCTION(TexSubImage2D);
    GL_FUNCTION(Uniform2f);
    GL_FUNCTION(Uniform3f);
    GL_FUNCTION(UseProgram);
    GL_FUNCTION(VertexAttribPointer);
    GL_FUNCTION(Viewport);
};

GlRenderer::GlRenderer() : gl(std::make_unique<Functions>()) {
    // Left to itself the heap soon takes in blocks as large as pages, and then cannot give their memory back.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mProgram = Compile();
    gl->Enable(GL_BLEND);
    // Expects colours already multiplied by their alpha. A tint with alpha 0 then adds its light
    // and covers nothing.
    gl->BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint attribute = 0; attribute < std::size(ATTRIBUTES); ++attribute) gl->EnableVertexAttribArray(attribute);
}

GlRenderer::~GlRenderer() = default;

GlRenderer::Program GlRenderer::Compile() const {
    const GLuint program = gl->CreateProgram();
    const auto attach = [&](GLenum stage, const char* source) {
        const GLuint shader = gl->CreateShader(stage);
        gl->ShaderSource(shader, 1, &source, nullptr);
        gl->CompileShader(shader);
        gl->AttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    // Locations take effect only at linking, so this must come before it. They are the indices 0,
    // 1 and 2 that `Draw` passes to `VertexAttribPointer`.
    for (GLuint i = 0; i < std::size(ATTRIBUTES); ++i) gl->BindAttribLocation(program, i, ATTRIBUTES[i]);
    gl->LinkProgram(program);

    GLint isLinked = GL_FALSE;
    // A shader that failed to compile also makes the link fail, so this one check covers both
    // stages.
    gl->GetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("the graphics driver cannot run the game's shaders; it needs OpenGL 2.1");
    return {program, gl->GetUniformLocation(program, "screenSize"), gl->GetUniformLocation(program, "pageSize"),
            gl->GetUniformLocation(program, "finish")};
}

void GlRenderer::Render(const DrawList& list) {
    // `Draw` clears no more than the viewport, so the bars around it are blackened here.
    if (Screen::Viewport().Min != Vec2(0)) {
        gl->ClearColor(0, 0, 0, 1);
        gl->Clear(GL_COLOR_BUFFER_BIT);
    }
    Draw(list, Screen::Viewport());
}

// Draws into a texture of the screen's size instead of the window, without bars, and reads it
// back.
Picture GlRenderer::Capture(const DrawList& list) {
    Picture picture = Picture::Blank(Screen::Size());
    GLuint target = 0, framebuffer = 0;
    gl->GenTextures(1, &target);
    gl->BindTexture(GL_TEXTURE_2D, target);
    gl->TexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, picture.Size.x, picture.Size.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    gl->GenFramebuffers(1, &framebuffer);
    gl->BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

    Draw(list, {{0, 0}, Screen::Size()});
    const std::size_t pitch = picture.Pixels.size() / picture.Size.y;
    for (int row = 0; row < picture.Size.y; ++row) {
        // GL counts rows from the bottom and the picture from the top: of 3 rows, row 0 is read
        // from y = 2.
        gl->ReadPixels(0, picture.Size.y - 1 - row, picture.Size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                       &picture.Pixels[row * pitch]);
    }

    // Deleting the bound framebuffer binds the window's again, so later pictures reach the screen.
    gl->DeleteFramebuffers(1, &framebuffer);
    gl->DeleteTextures(1, &target);
    return picture;
}

void GlRenderer::Finish() const {
    gl->Finish();
}

void GlRenderer::Draw(const DrawList& list, const Rect& viewport) {
    // Counted first, so that whatever is touched from here on has an age of 0 in `MakeRoom`.
    ++mPictures;
    FollowScreen();
    // Must come before any reading. It marks the resident pages of this picture as in use, so that
    // `MakeRoom` does not drop one to fit another.
    for (const DrawList::Batch& batch : list.Batches) Touch(batch.Page);
    if (mPictures == 1) ReadFirstPages(list);
    ReadAhead();

    const glm::ivec2 corner = viewport.Min, size = viewport.Size();
    gl->Viewport(corner.x, corner.y, size.x, size.y);
    gl->Scissor(corner.x, corner.y, size.x, size.y);
    gl->Enable(GL_SCISSOR_TEST);
    gl->ClearColor(list.Background.r, list.Background.g, list.Background.b, 1);
    gl->Clear(GL_COLOR_BUFFER_BIT);
    gl->Disable(GL_SCISSOR_TEST);
    // There is no first vertex to point at below.
    if (list.Batches.empty()) return;

    const DrawList::Vertex& first = list.Vertices.front();
    // No vertex buffer is bound, so these are addresses in the list's own memory, which must stay
    // in place until the last `DrawElements` has returned.
    gl->VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.Position);
    gl->VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.Texel);
    // `GL_TRUE` maps the bytes 0 to 255 onto 0 to 1.
    gl->VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.Rgba);
    gl->UseProgram(mProgram.Id);
    gl->Uniform2f(mProgram.ScreenSize, viewport.Width(), viewport.Height());
    for (const DrawList::Batch& batch : list.Batches) {
        // A batch without a page samples `mWhite`, so one shader serves plain shapes too.
        const Resident& page = Bind(batch.Page ? *batch.Page : mWhite);
        const glm::vec3 finish = FINISH_WEIGHTS.at(static_cast<std::size_t>(batch.Finish));
        gl->Uniform3f(mProgram.Finish, finish.x, finish.y, finish.z);
        // This is the full size of the page, even if fewer texels are held, so texel coordinates
        // do not depend on the detail. On a page 2048 wide, texel 512 is at 0.25 whether 2048 or
        // 1024 are held.
        gl->Uniform2f(mProgram.PageSize, page.Size.x, page.Size.y);
        gl->DrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT, &list.Indices[batch.FirstIndex]);
    }
}

// Says whether the texture is resident, and if so marks it as used by this picture.
bool GlRenderer::Touch(const Texture* texture) {
    const auto found = mResidents.find(texture);
    if (found != mResidents.end()) found->second.LastUsed = mPictures;
    return found != mResidents.end();
}

void GlRenderer::FollowScreen() {
    const float detail = DetailOfScreen();
    // Stores the new detail and compares it with the old. A screen that shrinks keeps its sharper
    // pages; only growth goes on to drop coarse ones, which are then read again when needed.
    if (detail <= std::exchange(mDetail, detail)) return;
    std::erase_if(mResidents, [&](const auto& entry) {
        // From 0.5 to 0.75, pages held at 0.5 go and those at 1 stay. Textures without a file have
        // no sharper source to read.
        const bool isCoarse = !entry.first->File.empty() && entry.second.Detail < detail;
        if (isCoarse) gl->DeleteTextures(1, &entry.second.Id);
        return isCoarse;
    });
    if (mAhead) {
        // The page on its way was requested at the old detail. Its id is 0 if no band has come
        // yet, which GL ignores.
        gl->DeleteTextures(1, &mAhead->Held.Id);
        mAhead.reset();
    }
}

void GlRenderer::ReadFirstPages(const DrawList& list) {
    std::vector<const Texture*> pages;
    for (const DrawList::Batch& batch : list.Batches) {
        const Texture* page = batch.Page;
        if (page && !page->File.empty() && std::ranges::count(pages, page) == 0) pages.push_back(page);
    }
    // Memory is low before the first picture, so each reader may run as far ahead as it likes.
    std::vector<Arrival> arrivals;
    // All streams are opened before the first is waited for, so they can read side by side.
    for (const Texture* page : pages) arrivals.push_back(Send(*page, std::numeric_limits<std::size_t>::max()));
    const auto start = std::chrono::steady_clock::now();
    for (Arrival& arrival : arrivals) {
        Receive(arrival, true);
        Settle(arrival);
    }
    mReadingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void GlRenderer::ReadAhead() {
    if (mAhead) ReceiveAhead(false);

    std::vector<const Texture*>& wanted = WantedTextures();
    // `Touch` does two jobs here: it strikes out the pages already held and renews their age, so
    // that wanted pages are not the first to be dropped.
    std::erase_if(wanted, [this](const Texture* page) { return Touch(page); });
    // One at a time, so that only one is on its way.
    if (mAhead || wanted.empty()) return;
    // The page stays in the list until it is resident and a later call strikes it out.
    mAhead = Send(*wanted.back(), PageStream::QUEUED_BANDS);
}

// Makes the texture resident if need be, waiting for its file when it has not been read ahead, and
// leaves it bound for the draw call.
const GlRenderer::Resident& GlRenderer::Bind(const Texture& texture) {
    if (!Touch(&texture)) {
        if (texture.File.empty()) {
            UploadDrawn(texture);
        } else {
            const auto start = std::chrono::steady_clock::now();
            // Finishes the stream that is already open instead of reading the same page twice.
            if (mAhead && mAhead->Page == &texture) {
                ReceiveAhead(true);
            } else {
                Log::Debug("Picture {} waits for {}", mPictures, texture.File);
                Arrival arrival = Send(texture, PageStream::QUEUED_BANDS);
                Receive(arrival, true);
                Settle(arrival);
            }
            mReadingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    const Resident& resident = mResidents.at(&texture);
    gl->BindTexture(GL_TEXTURE_2D, resident.Id);

    // The exchange empties the range, so each change is sent once. Rows run from the first up to
    // but not including the second: 10 and 14 send 4 rows, starting at pixel 10 times the width.
    if (const glm::ivec2 rows = std::exchange(texture.ChangedRows, {}); rows[1] > rows[0]) {
        gl->TexSubImage2D(GL_TEXTURE_2D, 0, 0, rows[0], texture.Size.x, rows[1] - rows[0], GL_LUMINANCE,
                          GL_UNSIGNED_BYTE, &texture.Pixels[rows[0] * texture.Size.x]);
    }
    return resident;
}

GlRenderer::Arrival GlRenderer::Send(const Texture& page, std::size_t queuedBands) const {
    return {&page, std::make_unique<PageStream>(Assets::Root() / page.File, mDetail, queuedBands), mDetail, {}};
}

void GlRenderer::ReceiveAhead(bool wait) {
    bool isWhole = false;
    try {
        isWhole = Receive(*mAhead, wait);
    } catch (...) {
        // `Receive` has already deleted the texture. Dropping the arrival as well keeps the next
        // picture from polling a failed stream.
        mAhead.reset();
        throw;
    }
    if (!isWhole) return;
    Settle(*mAhead);
    mAhead.reset();
}

// Uploads the bands that have come and says whether the page is whole. With `wait` it goes on
// until it is; without, it takes what is there and returns, to be called again for a later
// picture.
bool GlRenderer::Receive(Arrival& arrival, bool wait) try {
    std::vector<PageStream::Band> bands;
    bool isWhole = false;
    do {
        isWhole = arrival.Reader->Take(bands, wait);
        // In a do-while loop this jumps to the condition, so a call without `wait` ends here.
        if (bands.empty()) continue;
        // The texture is made when the first band arrives.
        if (!arrival.Held.Id) {
            const glm::ivec2 size = arrival.Reader->Size(), texels = arrival.Reader->Texels();
            // Soft pictures are only ever stretched, so smaller levels would never be drawn.
            const bool hasMipmaps = !arrival.Page->IsSoft;
            // Each smaller level has a quarter of the texels of the one above.
            const std::int64_t bytes = std::int64_t{texels.x} * texels.y * 4 * (hasMipmaps ? 4 : 3) / 3;
            // Called while `Held.Bytes` is still unset, since `MakeRoom` also adds the bytes of
            // `mAhead` and would count this page twice.
            MakeRoom(bytes);
            // A page that was not reduced counts as detail 1, so `FollowScreen` has no cause to
            // read it again.
            arrival.Held = {.Size = size, .Detail = texels == size ? 1 : arrival.Detail, .Bytes = bytes};
            arrival.Held.Id = MakeTexture(hasMipmaps, arrival.Held.Detail);
            // Filled in bands below, which a driver may take without copying the whole page first.
            gl->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texels.x, texels.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        gl->BindTexture(GL_TEXTURE_2D, arrival.Held.Id);
        const int width = arrival.Reader->Texels().x;
        for (const PageStream::Band& band : bands) {
            gl->TexSubImage2D(GL_TEXTURE_2D, 0, 0, band.FirstRow, width, band.Rows, GL_RGBA, GL_UNSIGNED_BYTE,
                              band.Pixels.data());
        }
        bands.clear();
    } while (wait && !isWhole);
    return isWhole;
} catch (...) {
    gl->DeleteTextures(1, &arrival.Held.Id);
    // Cleared so that no one deletes the same id a second time.
    arrival.Held.Id = 0;
    throw;
}

void GlRenderer::Settle(Arrival& arrival) {
    gl->BindTexture(GL_TEXTURE_2D, arrival.Held.Id);
    // Smaller levels are computed from the full one, so this has to wait for the last band.
    if (!arrival.Page->IsSoft) gl->GenerateMipmap(GL_TEXTURE_2D);
    arrival.Held.LastUsed = mPictures;
    mResidents[arrival.Page] = arrival.Held;
}

void GlRenderer::UploadDrawn(const Texture& texture) {
    // `Bytes` is left out, so these textures do not weigh on the budget. `MakeTexture` leaves the
    // new texture bound for the upload below.
    mResidents[&texture] = {.Id = MakeTexture(false, 1), .Size = texture.Size, .LastUsed = mPictures};
    // An intensity texture gives its one byte as red, green, blue and alpha alike, which is white
    // already multiplied by its coverage.
    gl->TexImage2D(GL_TEXTURE_2D, 0, GL_INTENSITY8, texture.Size.x, texture.Size.y, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                   texture.Pixels.data());
}

unsigned GlRenderer::MakeTexture(bool hasMipmaps, float detail) const {
    GLuint id = 0;
    gl->GenTextures(1, &id);
    gl->BindTexture(GL_TEXTURE_2D, id);
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // `GenerateMipmap` stops at this level too, so none is made in which neighbouring sprites
    // would run into each other.
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, hasMipmaps ? SmallestMipmap(detail) : 0);
    gl->TexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    return id;
}

// Drops the pages unused for longest until `bytes` more fit beside all that is held and the page
// on its way.
void GlRenderer::MakeRoom(std::int64_t bytes) {
    for (const auto& entry : mResidents) bytes += entry.second.Bytes;
    if (mAhead) bytes += mAhead->Held.Bytes;
    // Detail shrinks both sides of a page, hence the square: 120 MiB at 1 becomes 30 MiB at 0.5.
    const auto budget = static_cast<std::int64_t>(PAGE_BYTES_AT_FULL_DETAIL * mDetail * mDetail);

    const auto age = [this](const auto& entry) {
        // In picture 10, a page last used in picture 7 has age 3 and goes before one used in
        // picture 9. Textures without a file count as age 0.
        return entry.first->File.empty() ? 0 : mPictures - entry.second.LastUsed;
    };
    while (bytes > budget) {
        const auto oldest = std::ranges::max_element(mResidents, {}, age);
        // An age of 0 at the top means that all the rest is needed now or cannot be read again, so
        // the budget is exceeded rather than the picture broken.
        if (oldest == mResidents.end() || age(*oldest) == 0) return;
        bytes -= oldest->second.Bytes;
        gl->DeleteTextures(1, &oldest->second.Id);
        mResidents.erase(oldest);
    }
}
