#pragma once
// The project details form: edits the one PROJECT row, new or existing, and
// copies it into the application state.

#include "platform/bound_fields.h"
#include "platform/modal_window.h"

class ComboBox;
class MultiLineBox;
class QAction;
class QGroupBox;
class TextBox;

// What a window that opens the project form offers it: a place for the
// form's status text. The form connects its signal to it when it is built.
class ProjectStatusHost {
public:
    virtual void showProjectStatus(const QString& text) = 0;

protected:
    ~ProjectStatusHost() = default;
};

class frmProject : public ModalWindow {
    Q_OBJECT
public:
    explicit frmProject(QWidget* parent);

    // Opens the PROJECT rows and copies the first into the application state;
    // callable without the window. Returns the record set it opened.
    static db::RecordSetPtr get_project_records();
    void attach_project_datasource();
    void addnewproject();

    QGroupBox* fraProjectDetails;
    TextBox* project_id;
    TextBox* project_name;
    TextBox* designer;
    MultiLineBox* description;
    TextBox* location;
    ComboBox* county;
    TextBox* state;
    ComboBox* units;

    QAction* mnuprojsave;
    QAction* mnuprojcancel;
    QAction* mnuprojexit;
    QAction* mnuprojsubhelp;
    QAction* mnuprojabout;

    db::RecordSetPtr quelmprojrs;
    bool record_changed = false;
    bool details_saved = false;

    void mnuprojsave_Click();
    void mnuprojcancel_Click();
    void mnuprojexit_Click();

protected:
    bool queryUnload() override;
    void closeBox() override;

private:
    void buildWindow();
    void load();
    // A new row's units box holds a whole entry of its list, never a part of
    // one; false when the text was refused and replaced.
    bool checkUnitsEntry();
    void quelmprojrs_WillChangeRecord(db::ChangeReason reason);

    BoundFields bound_;
    bool unitsRefused_ = false;

signals:
    // The status text the main window shows while the form works.
    void statusTextChanged(const QString& text);
};
