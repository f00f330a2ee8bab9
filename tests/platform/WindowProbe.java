import com.WendaxEastmere.FrameWindow;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.event.InputEvent;

/**
 * Drives the desktop window as a user would, for the window test: opens it, presses, drags and
 * releases the mouse over it through the X server and reads back what the screen shows there.
 */
public final class WindowProbe {
    private static FrameWindow window;
    private static Robot robot;

    private WindowProbe() {}

    public static FrameWindow open() throws Exception {
        if (window == null) {
            window = FrameWindow.open("navcore window test");
            robot = new Robot();
        }
        return window;
    }

    /** Presses the left button at frame pixel (x, y), moves through each further point, releases. */
    public static void touch(int[] path) throws Exception {
        Point origin = window.frameOrigin();
        robot.mouseMove(origin.x + path[0], origin.y + path[1]);
        robot.waitForIdle();
        robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
        for (int i = 2; i + 1 < path.length; i += 2) {
            robot.waitForIdle();
            robot.mouseMove(origin.x + path[i], origin.y + path[i + 1]);
        }
        robot.waitForIdle();
        robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
        robot.waitForIdle();
    }

    /** The screen's pixels under the frame, 0x00RRGGBB, row by row from the top. */
    public static int[] screenshot(int width, int height) throws Exception {
        robot.waitForIdle();
        Point origin = window.frameOrigin();
        return robot.createScreenCapture(new Rectangle(origin.x, origin.y, width, height))
                .getRGB(0, 0, width, height, null, 0, width);
    }
}
