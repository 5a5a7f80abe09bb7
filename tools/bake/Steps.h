#pragma once

namespace Bake {

class Baker;

/// Art/<folder>/*.svg becomes the atlas Art/<folder>.atlas and its pages.
void AddArtJobs(Baker& baker);
/// The system's fonts become Fonts/Display.font, Fonts/Body.font and Fonts/BodyBold.font.
void AddFontJobs(Baker& baker);
/// The recipes below Sounds and the scores below Music become WAV files of the same paths.
void AddSoundJobs(Baker& baker);
/// Every JSON file that is still unclaimed is checked and copied, so this step comes last.
void AddDataJobs(Baker& baker);

}  // namespace Bake
