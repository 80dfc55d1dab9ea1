// The kit's errors on reading and writing model files, as the user is told them.
#pragma once

struct KernelFileMessage {
    int number;
    const char* text;
    bool opens;   // the model was read all the same
};

// The message of an error number when a model file is read or written; null for a number without one.
const KernelFileMessage* FindKernelReadMessage(int number);
const KernelFileMessage* FindKernelWriteMessage(int number);
