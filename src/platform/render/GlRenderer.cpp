#include "platform/render/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>
#include <malloc.h>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/device/CpuTime.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace {

/// About what one battle shows at 1080 pixels, with room for a change of waves. A lower screen holds its pages in
/// fewer texels, and its budget shrinks alike.
constexpr double PAGE_BYTES_AT_FULL_DETAIL = 120 << 20;
/// Atlases repeat the edge of each sprite this many texels outwards, and a mipmap must keep at least one of them.
constexpr float EXTRUDED_TEXELS = 4;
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

constexpr const char* FRAGMENT_SHADER = R"(#version 120
uniform sampler2D page;
varying vec2 uv;
varying vec4 tint;
void main() {{
    vec4 t = texture2D(page, uv);
    gl_FragColor = {};
}})";

/// The share of an atlas page's texels on each side that the screen can show.
float DetailOfScreen() {
    constexpr float ROUNDING = 0.01f;
    return std::min(1.0f, std::ceil(Canvas::ScaleFactor() * DETAIL_STEPS - ROUNDING) / DETAIL_STEPS);
}

int SmallestMipmap(float detail) {
    return std::clamp(static_cast<int>(std::floor(std::log2(EXTRUDED_TEXELS * detail))), 0, SMALLEST_MIPMAP);
}

template <class Function>
Function* Find(const char* name) {
    void* address = SDL_GL_GetProcAddress(name);
    if (!address) throw std::runtime_error(fmt::format("the graphics driver lacks {}", name));
    return reinterpret_cast<Function*>(address);
}

}  // namespace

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
    GL_FUNCTION(UseProgram);
    GL_FUNCTION(VertexAttribPointer);
    GL_FUNCTION(Viewport);
};

GlRenderer::GlRenderer() : gl(std::make_unique<Functions>()) {
    // Left to itself the heap soon takes in blocks as large as pages, and then cannot give their memory back.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mPrograms = {Compile("t * tint"), Compile("vec4(vec3(dot(t.rgb * tint.rgb, vec3(0.3, 0.55, 0.15))), t.a * tint.a)"),
                 Compile("t.a * tint")};
    gl->Enable(GL_BLEND);
    gl->BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint attribute = 0; attribute < std::size(ATTRIBUTES); ++attribute) gl->EnableVertexAttribArray(attribute);
}

GlRenderer::~GlRenderer() = default;

GlRenderer::Program GlRenderer::Compile(const char* colour) const {
    const GLuint program = gl->CreateProgram();
    const auto attach = [&](GLenum stage, const char* source) {
        const GLuint shader = gl->CreateShader(stage);
        gl->ShaderSource(shader, 1, &source, nullptr);
        gl->CompileShader(shader);
        gl->AttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(GL_FRAGMENT_SHADER, fmt::format(FRAGMENT_SHADER, colour).c_str());
    for (GLuint i = 0; i < std::size(ATTRIBUTES); ++i) gl->BindAttribLocation(program, i, ATTRIBUTES[i]);
    gl->LinkProgram(program);

    GLint isLinked = GL_FALSE;
    gl->GetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("the graphics driver cannot run the game's shaders; it needs OpenGL 2.1");
    return {program, gl->GetUniformLocation(program, "screenSize"), gl->GetUniformLocation(program, "pageSize")};
}

void GlRenderer::Render(const DrawList& list) {
    if (Screen::Viewport().Min != Vec2(0)) {
        gl->ClearColor(0, 0, 0, 1);
        gl->Clear(GL_COLOR_BUFFER_BIT);
    }
    Draw(list, Screen::Viewport());
}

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
        gl->ReadPixels(0, picture.Size.y - 1 - row, picture.Size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                       &picture.Pixels[row * pitch]);
    }

    gl->DeleteFramebuffers(1, &framebuffer);
    gl->DeleteTextures(1, &target);
    return picture;
}

void GlRenderer::Finish() const {
    gl->Finish();
}

void GlRenderer::Draw(const DrawList& list, const Rect& viewport) {
    ++mPictures;
    FollowScreen();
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
    if (list.Batches.empty()) return;

    const DrawList::Vertex& first = list.Vertices.front();
    gl->VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.Position);
    gl->VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.Texel);
    gl->VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.Rgba);
    for (const DrawList::Batch& batch : list.Batches) {
        const Program& program = mPrograms[static_cast<int>(batch.Finish)];
        const Resident& page = Bind(batch.Page ? *batch.Page : mWhite);
        gl->UseProgram(program.Id);
        gl->Uniform2f(program.ScreenSize, viewport.Width(), viewport.Height());
        gl->Uniform2f(program.PageSize, page.Size.x, page.Size.y);
        gl->DrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT, &list.Indices[batch.FirstIndex]);
    }
}

bool GlRenderer::Touch(const Texture* texture) {
    const auto found = mResidents.find(texture);
    if (found != mResidents.end()) found->second.LastUsed = mPictures;
    return found != mResidents.end();
}

void GlRenderer::FollowScreen() {
    const float detail = DetailOfScreen();
    if (detail <= std::exchange(mDetail, detail)) return;
    std::erase_if(mResidents, [&](const auto& entry) {
        const bool isCoarse = !entry.first->File.empty() && entry.second.Detail < detail;
        if (isCoarse) gl->DeleteTextures(1, &entry.second.Id);
        return isCoarse;
    });
}

void GlRenderer::ReadFirstPages(const DrawList& list) {
    std::vector<const Texture*> pages;
    for (const DrawList::Batch& batch : list.Batches) {
        const Texture* page = batch.Page;
        if (page && !page->File.empty() && std::ranges::count(pages, page) == 0) pages.push_back(page);
    }
    std::vector<std::future<PageImage>> reads;
    for (const Texture* page : pages)
        reads.push_back(std::async(std::launch::async, ReadPage, Assets::Root() / page->File, mDetail));
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < pages.size(); ++i) Upload(*pages[i], reads[i].get());
    mReadingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void GlRenderer::ReadAhead() {
    if (mPageAhead && mPixelsAhead.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Bind(*mPageAhead);

    std::vector<const Texture*>& wanted = WantedTextures();
    std::erase_if(wanted, [this](const Texture* page) { return Touch(page); });
    // One at a time, since each takes up to 16 MiB on its way.
    if (mPageAhead || wanted.empty()) return;
    mPageAhead = wanted.back();
    mPixelsAhead = std::async(std::launch::async, ReadPage, Assets::Root() / mPageAhead->File, mDetail);
}

const GlRenderer::Resident& GlRenderer::Bind(const Texture& texture) {
    if (!Touch(&texture)) Upload(texture, texture.File.empty() ? PageImage() : Read(texture));
    const Resident& resident = mResidents.at(&texture);
    gl->BindTexture(GL_TEXTURE_2D, resident.Id);

    if (const glm::ivec2 rows = std::exchange(texture.ChangedRows, {}); rows[1] > rows[0]) {
        gl->TexSubImage2D(GL_TEXTURE_2D, 0, 0, rows[0], texture.Size.x, rows[1] - rows[0], GL_LUMINANCE,
                          GL_UNSIGNED_BYTE, &texture.Pixels[rows[0] * texture.Size.x]);
    }
    return resident;
}

GlRenderer::PageImage GlRenderer::ReadPage(const std::filesystem::path& file, float detail) {
    PageImage page;
    page.Pixels = Picture::LoadPng(file, [&](glm::ivec2 size) {
        page.Size = size;
        return glm::max(glm::ivec2(glm::round(Vec2(size) * detail)), glm::ivec2(1));
    });
    if (page.Pixels.Size != page.Size) page.Detail = detail;
    return page;
}

GlRenderer::PageImage GlRenderer::Read(const Texture& page) {
    if (&page == mPageAhead) {
        mPageAhead = nullptr;
        const auto start = std::chrono::steady_clock::now();
        mPixelsAhead.wait();
        mReadingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Read for a lower screen than there is now.
        if (PageImage ahead = mPixelsAhead.get(); ahead.Detail >= mDetail) return ahead;
    }
    Log::Debug("Picture {} waits for {}", mPictures, page.File);
    PageImage pixels;
    mReadingSeconds += CpuSecondsOf([&] { pixels = ReadPage(Assets::Root() / page.File, mDetail); });
    return pixels;
}

void GlRenderer::Upload(const Texture& texture, const PageImage& page) {
    const bool isPage = !texture.File.empty();
    // Soft pictures are only ever stretched, so smaller levels would never be drawn.
    const bool hasMipmaps = isPage && !texture.IsSoft;
    const glm::ivec2 size = isPage ? page.Size : texture.Size;
    const glm::ivec2 texels = isPage ? page.Pixels.Size : texture.Size;
    // Each smaller level has a quarter of the texels of the one above.
    const std::int64_t bytes = isPage ? std::int64_t{texels.x} * texels.y * 4 * (hasMipmaps ? 4 : 3) / 3 : 0;
    MakeRoom(bytes);
    Resident& resident =
        mResidents[&texture] = {.Size = size, .Detail = page.Detail, .Bytes = bytes, .LastUsed = mPictures};

    gl->GenTextures(1, &resident.Id);
    gl->BindTexture(GL_TEXTURE_2D, resident.Id);
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, hasMipmaps ? SmallestMipmap(page.Detail) : 0);
    gl->TexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    gl->TexImage2D(GL_TEXTURE_2D, 0, isPage ? GL_RGBA8 : GL_INTENSITY8, texels.x, texels.y, 0,
                   isPage ? GL_RGBA : GL_LUMINANCE, GL_UNSIGNED_BYTE,
                   (isPage ? page.Pixels.Pixels : texture.Pixels).data());
    if (hasMipmaps) gl->GenerateMipmap(GL_TEXTURE_2D);
}

void GlRenderer::MakeRoom(std::int64_t bytes) {
    for (const auto& entry : mResidents) bytes += entry.second.Bytes;
    const auto budget = static_cast<std::int64_t>(PAGE_BYTES_AT_FULL_DETAIL * mDetail * mDetail);

    const auto age = [this](const auto& entry) {
        return entry.first->File.empty() ? 0 : mPictures - entry.second.LastUsed;
    };
    while (bytes > budget) {
        const auto oldest = std::ranges::max_element(mResidents, {}, age);
        if (oldest == mResidents.end() || age(*oldest) == 0) return;
        bytes -= oldest->second.Bytes;
        gl->DeleteTextures(1, &oldest->second.Id);
        mResidents.erase(oldest);
    }
}
