namespace app {
const char* Version() { return QUIBBLY_VERSION; }
}  // namespace app
