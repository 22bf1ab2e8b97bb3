object frmZero: TForm
  Scaled = True
  PixelsPerInch = 0
end
