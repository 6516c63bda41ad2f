import Pellowick

Option {
    id: option

    FriendlyMatchCourseSelectButton { courseNameText: option.label; courseToggle: option.toggle }
}
