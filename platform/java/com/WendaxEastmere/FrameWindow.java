package com.WendaxEastmere;

import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Point;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
import java.lang.reflect.InvocationTargetException;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import javax.swing.JComponent;
import javax.swing.JFrame;
import javax.swing.SwingUtilities;
import javax.swing.WindowConstants;

/**
 * The desktop window: shows the host's frame buffer at its size and collects left-button presses,
 * drags and releases as touches. The library is driven from one thread only, the frame thread:
 * the window's event thread merely queues the touches, and the frame thread hands them to the
 * library (deliverTouches) and copies each finished frame for the window to paint (present).
 *
 * The library takes no key messages from its host (its only input entry is the touch), so keys
 * pressed in the window are not forwarded.
 */
public final class FrameWindow {
    /** The touch actions of setMouseMessage. */
    static final int TOUCH_DOWN = 0;
    static final int TOUCH_UP = 1;
    static final int TOUCH_MOVE = 2;

    private final int width;
    private final int height;
    private final BufferedImage shown;
    private final Queue<int[]> touches = new ConcurrentLinkedQueue<>();
    private volatile boolean closed;
    private JFrame frame;
    private JComponent view;

    private FrameWindow(int width, int height) {
        this.width = width;
        this.height = height;
        this.shown = FrameImage.blank(width, height);
    }

    /** Opens a window of the screen's size (WendaxJNI.width x height) showing a black frame. */
    public static FrameWindow open(String title) throws InterruptedException, InvocationTargetException {
        FrameWindow window = new FrameWindow(WendaxJNI.width, WendaxJNI.height);
        SwingUtilities.invokeAndWait(() -> window.build(title));
        return window;
    }

    private void build(String title) {
        view = new JComponent() {
            @Override
            protected void paintComponent(Graphics g) {
                synchronized (shown) {
                    g.drawImage(shown, 0, 0, null);
                }
            }
        };
        view.setPreferredSize(new Dimension(width, height));
        MouseAdapter mouse = new MouseAdapter() {
            @Override
            public void mousePressed(MouseEvent e) { queue(e, TOUCH_DOWN); }
            @Override
            public void mouseReleased(MouseEvent e) { queue(e, TOUCH_UP); }
            @Override
            public void mouseDragged(MouseEvent e) { queue(e, TOUCH_MOVE); }
        };
        view.addMouseListener(mouse);
        view.addMouseMotionListener(mouse);
        frame = new JFrame(title);
        frame.setDefaultCloseOperation(WindowConstants.DISPOSE_ON_CLOSE);
        frame.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosed(WindowEvent e) { closed = true; }
        });
        frame.setResizable(false);
        frame.add(view);
        frame.pack();
        frame.setLocation(0, 0);
        frame.setVisible(true);
    }

    // Only the left button touches; a drag that leaves the window touches its nearest edge, as a
    // finger cannot leave a touch screen.
    private void queue(MouseEvent e, int action) {
        if (action == TOUCH_MOVE ? !SwingUtilities.isLeftMouseButton(e) : e.getButton() != MouseEvent.BUTTON1) {
            return;
        }
        int x = Math.max(0, Math.min(width - 1, e.getX()));
        int y = Math.max(0, Math.min(height - 1, e.getY()));
        touches.add(new int[] {action, x, y});
    }

    /** On the frame thread: hands the queued touches to the library, oldest first; their number. */
    public int deliverTouches() {
        int delivered = 0;
        for (int[] touch = touches.poll(); touch != null; touch = touches.poll()) {
            WendaxJNI.setMouseMessage(touch[0], touch[1], touch[2]);
            delivered++;
        }
        return delivered;
    }

    /** On the frame thread: copies the frame buffer as it is now and has the window show it. */
    public void present() {
        if (WendaxJNI.bmp_buffer == null || WendaxJNI.width != width || WendaxJNI.height != height) {
            return;  // the screen changed under the window: nothing it could show
        }
        synchronized (shown) {
            FrameImage.copy(WendaxJNI.bmp_buffer, shown);
        }
        view.repaint();
    }

    /** Where the frame's top-left pixel is on the screen. */
    public Point frameOrigin() throws InterruptedException, InvocationTargetException {
        Point[] origin = new Point[1];
        SwingUtilities.invokeAndWait(() -> origin[0] = view.getLocationOnScreen());
        return origin[0];
    }

    public boolean isClosed() {
        return closed;
    }

    public void close() throws InterruptedException, InvocationTargetException {
        SwingUtilities.invokeAndWait(frame::dispose);
    }
}
