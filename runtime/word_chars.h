#pragma once
// What words are made of in a text of any script: letters and digits of every script, the
// marks that sit on them, and the connector '_'.
namespace word_chars {

bool IsWordChar(char32_t cp);

}  // namespace word_chars
