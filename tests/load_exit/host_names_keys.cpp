// A host's file that includes a public header and names the library's named
// constants. A compiler emits an inline variable only where it is used, so
// a constant that is made at load (as the named feature keys once were,
// AllFeatureKey objects holding strings) shows only in such an object.

#include <string>

#include <velk/envelope.hpp>

extern const void* const kNamedFeatureKeys[];
const void* const kNamedFeatureKeys[] = {
    &velk::AllFeatureKey::createQrCode,   &velk::AllFeatureKey::scanCode,      &velk::AllFeatureKey::analyticsQrCode,
    &velk::AllFeatureKey::homeworkHelper, &velk::AllFeatureKey::transcribe,    &velk::AllFeatureKey::aiWriter,
    &velk::AllFeatureKey::writerKeyboard, &velk::AllFeatureKey::speechCompose, &velk::AllFeatureKey::promptBar,
    &velk::AllFeatureKey::aiChat,
};

// And uses them as a host does: a key and a key's text, bound by reference.
const velk::AllFeatureKey& hostPicksKey(bool qr);
const velk::AllFeatureKey& hostPicksKey(bool qr) {
  return qr ? velk::AllFeatureKey::createQrCode : velk::AllFeatureKey::scanCode;
}
const std::string& hostKeyText();
const std::string& hostKeyText() { return velk::AllFeatureKey::aiWriter.rawValue; }
