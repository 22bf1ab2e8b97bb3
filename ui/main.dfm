object frmMain: TfrmMain
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = 'Tiskaro Mervane'
  ClientWidth = 492
  ClientHeight = 301
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  Scaled = False
  KeyPreview = True
  OnActivate = FormActivate
  OnCreate = FormCreate
  OnKeyDown = FormKeyDown
  object Image3: TImage
    Left = 0
    Top = 0
    Width = 493
    Height = 370
    AutoSize = True
    Picture = 'main/background.jpg'
  end
  object Image1: TImage
    Left = 24
    Top = 47
    Width = 57
    Height = 67
    AutoSize = True
    Picture = 'main/male.bmp'
  end
  object Image2: TImage
    Left = 408
    Top = 47
    Width = 57
    Height = 67
    AutoSize = True
    Picture = 'main/female.bmp'
  end
  object imgCurve: TImage
    Left = 168
    Top = 144
    Width = 155
    Height = 113
    AccessibleName = 'График месяца'
    AccessibleRole = arImage
  end
  object Label2: TLabel
    Left = 85
    Top = 44
    Caption = 'День рождения отца'
    FocusControl = dtpFather
    Font.Color = clInactiveBorder
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    Transparent = True
  end
  object Label4: TLabel
    Left = 261
    Top = 44
    Caption = 'День рождения матери'
    FocusControl = dtpMother
    Font.Color = clInactiveBorder
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    Transparent = True
  end
  object Label5: TLabel
    Left = 205
    Top = 94
    Caption = 'Месяц зачатия'
    FocusControl = cbSex
    Font.Color = clInactiveBorder
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    Transparent = True
  end
  object lblBoy: TLabel
    Left = 224
    Top = 151
    AccessibleRole = arNotification
    Caption = 'мальчик'
    Font.Color = clInactiveBorder
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    Transparent = True
  end
  object lblGirl: TLabel
    Left = 224
    Top = 234
    AccessibleRole = arNotification
    Caption = 'девочка'
    Font.Color = clInactiveBorder
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    Transparent = True
  end
  object dtpMother: TDateTimePicker
    Left = 262
    Top = 60
    Width = 137
    Height = 21
    Date = '1980-08-07'
    Color = clTeal
    Kind = dtkDate
    DateMode = dmUpDown
    DateFormat = dfLong
    ParseInput = False
    TabOrder = 0
    OnChange = dtpMotherChange
  end
  object dtpFather: TDateTimePicker
    Left = 86
    Top = 60
    Width = 137
    Height = 21
    Date = '1980-03-11'
    Color = clTeal
    Kind = dtkDate
    DateMode = dmUpDown
    DateFormat = dfLong
    ParseInput = False
    TabOrder = 1
    OnChange = dtpFatherChange
  end
  object cbSex: TComboBox
    Left = 177
    Top = 110
    Width = 145
    Height = 21
    Style = csDropDownList
    Color = clInfoBk
    DropDownCount = 8
    TabOrder = 2
    OnChange = cbSexChange
    Items.Strings = (
      'Январь'
      'Февраль'
      'Март'
      'Апрель'
      'Май'
      'Июнь'
      'Июль'
      'Август'
      'Сентябрь'
      'Октябрь'
      'Ноябрь'
      'Декабрь')
  end
  object pnlManual: TPanel
    Left = 8
    Top = 233
    Width = 60
    Height = 60
    BevelOuter = bvNone
    Color = clNavy
    TabStop = False
    object imgManual: TImage
      Left = 0
      Top = 0
      Width = 60
      Height = 60
      Align = alClient
      AccessibleName = 'Описание программы'
      AccessibleDescription = 'Клавиша F1'
      AccessibleRole = arButton
      Picture = 'main/manual.bmp'
      OnMouseDown = imgManualMouseDown
      OnMouseUp = imgManualMouseUp
    end
  end
  object pnlExit: TPanel
    Left = 453
    Top = 7
    Width = 30
    Height = 30
    BevelOuter = bvNone
    Color = clNavy
    TabStop = False
    object imgExit: TImage
      Left = 0
      Top = 0
      Width = 30
      Height = 30
      Align = alClient
      AccessibleName = 'Выход'
      AccessibleDescription = 'Клавиша Ctrl+Q'
      AccessibleRole = arButton
      Picture = 'main/exit.bmp'
      OnMouseDown = imgExitMouseDown
      OnMouseUp = imgExitMouseUp
    end
  end
  object pnlMinimize: TPanel
    Left = 418
    Top = 7
    Width = 30
    Height = 30
    BevelOuter = bvNone
    Color = clNavy
    TabStop = False
    object imgMinimize: TImage
      Left = 0
      Top = 0
      Width = 30
      Height = 30
      Align = alClient
      AccessibleName = 'Свернуть'
      AccessibleDescription = 'Клавиша Ctrl+M'
      AccessibleRole = arButton
      Picture = 'main/minimize.bmp'
      OnMouseDown = imgMinimizeMouseDown
      OnMouseUp = imgMinimizeMouseUp
    end
  end
  object pnlAbout: TPanel
    Left = 420
    Top = 231
    Width = 60
    Height = 60
    BevelOuter = bvNone
    Color = clNavy
    TabStop = False
    object imgAbout: TImage
      Left = 0
      Top = 0
      Width = 60
      Height = 60
      Align = alClient
      AccessibleName = 'О программе'
      AccessibleDescription = 'Клавиша Shift+F1'
      AccessibleRole = arButton
      Picture = 'main/about.bmp'
      OnMouseDown = imgAboutMouseDown
      OnMouseUp = imgAboutMouseUp
    end
  end
  object pnlCopyright: TPanel
    Left = 174
    Top = 277
    Width = 144
    Height = 15
    BevelOuter = bvNone
    Color = clNavy
    TabStop = False
    object Label1: TLabel
      Left = 0
      Top = 0
      Width = 144
      Height = 13
      Align = alTop
      AccessibleDescription = 'Написать автору'
      AccessibleRole = arLink
      Cursor = crHandPoint
      Font.Color = clInactiveBorder
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsUnderline]
      Transparent = True
      OnClick = Label1Click
    end
  end
end
