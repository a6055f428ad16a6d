#pragma once
// How the program's texts are kept on disk, chosen once at start.

// rawBytes (the --cp437 option): every text is loaded and saved as its raw bytes. Otherwise
// UTF-8 files are taken in, and a new text is saved as UTF-8 under a UTF-8 locale and as
// code page 437 bytes under any other. A file name typed that names nothing yet is made
// UTF-8 under a UTF-8 locale.
void ChooseTextEncodings(bool rawBytes, bool localeUtf8);
