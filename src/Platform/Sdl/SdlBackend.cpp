// The SDL backend: window, drawing, input and audio device.
