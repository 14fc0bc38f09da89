// A stand-in for the publisher's library in the bridge tests: the same class, methods
// and callback interfaces, a record of every call, and callbacks from its own threads.
package mumbril.sdk;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;

public final class Mumbril {
  public interface VolumeCallback {
    void onVolumeChanged();
  }

  public interface AdCompletionCallback {
    void onCompleted();
  }

  public interface EditProfileCallback {
    void onCompleted();
  }

  private static final List<String> calls = new ArrayList<>();
  private static final List<Thread> threads = new ArrayList<>();
  private static float musicVolume = 1f;
  private static float soundFxVolume = 1f;
  private static VolumeCallback volumeCallback;
  private static boolean volumeReadsFail;

  private Mumbril() {}

  private static synchronized void record(String call) {
    calls.add(call);
  }

  private static synchronized void onThread(Runnable work) {
    Thread thread = new Thread(work);
    threads.add(thread);
    thread.start();
  }

  // Calls `work` from `count` threads at the same moment.
  private static void atOnce(int count, Runnable work) {
    CountDownLatch ready = new CountDownLatch(count);
    for (int i = 0; i < count; i++) {
      onThread(() -> {
        ready.countDown();
        try {
          ready.await();
        } catch (InterruptedException e) {
          return;
        }
        work.run();
      });
    }
  }

  public static void setVolumeCallback(VolumeCallback callback) {
    record("setVolumeCallback");
    volumeCallback = callback;
  }

  public static void logEvent(String type, int a, int b, int c, String x, String y, String z) {
    record("logEvent(" + type + "," + a + "," + b + "," + c + "," + x + "," + y + "," + z + ")");
  }

  public static void logDebug(String message) { record("logDebug(" + message + ")"); }

  public static void logInfo(String message) { record("logInfo(" + message + ")"); }

  public static void logError(String message, String trace) {
    record("logError(" + message + "|" + trace + ")");
  }

  // "twice" completes from two threads at once; "never" does not complete; "throw"
  // throws without completing; "complete-then-throw" completes on the caller's thread,
  // then throws.
  public static void showAd(String tag, AdCompletionCallback callback) {
    record("showAd(" + tag + ")");
    if (tag.equals("never")) return;
    if (tag.equals("throw")) throw new IllegalStateException("no advert network");
    if (tag.equals("complete-then-throw")) {
      callback.onCompleted();
      throw new IllegalStateException("closed twice");
    }
    atOnce(tag.equals("twice") ? 2 : 1, callback::onCompleted);
  }

  public static void setIconSize(int size) { record("setIconSize(" + size + ")"); }

  public static boolean isCheatMode() { return true; }

  public static boolean isScreenshotMode() { return false; }

  public static synchronized float getMusicVolume() {
    if (volumeReadsFail) throw new IllegalStateException("settings store closed");
    return musicVolume;
  }

  public static synchronized void setMusicVolume(float v) { musicVolume = v; }

  public static synchronized float getSoundFxVolume() {
    if (volumeReadsFail) throw new IllegalStateException("settings store closed");
    return soundFxVolume;
  }

  public static synchronized void setSoundFxVolume(float v) { soundFxVolume = v; }

  public static void requestReview() { record("requestReview"); }

  public static boolean requestReviewIfRelevant() { return true; }

  public static void openMoreGames() { record("openMoreGames"); }

  public static void share(String caption, String text, String imagePath) {
    record("share(" + caption + "," + text + "," + imagePath + ")");
  }

  public static String getProfileName() { return "Pat"; }

  public static void editProfile(EditProfileCallback callback) {
    record("editProfile");
    onThread(callback::onCompleted);
  }

  public static String getExperiment(String id, String control) { return id + ":" + control; }

  // For the tests: a volume change reported from the library's own thread.
  public static void changeVolumesFromLibrary(float music, float soundFx) {
    setMusicVolume(music);
    setSoundFxVolume(soundFx);
    onThread(() -> volumeCallback.onVolumeChanged());
  }

  // For the tests: makes both volume getters throw, or work again.
  public static synchronized void failVolumeReads(boolean fail) { volumeReadsFail = fail; }

  // For the tests: the text's code points in hex, as Java sees them ("5a 1f600").
  public static String codePoints(String text) {
    StringBuilder out = new StringBuilder();
    text.codePoints()
        .forEach(c -> out.append(out.length() == 0 ? "" : " ").append(Integer.toHexString(c)));
    return out.toString();
  }

  // For the tests: waits for every thread the library started.
  public static void awaitThreads() throws InterruptedException {
    List<Thread> started;
    synchronized (Mumbril.class) {
      started = new ArrayList<>(threads);
      threads.clear();
    }
    for (Thread thread : started) thread.join();
  }

  public static synchronized String takeCalls() {
    String joined = String.join(";", calls);
    calls.clear();
    return joined;
  }

  public static void fail() {
    throw new IllegalStateException("the library refused");
  }
}
