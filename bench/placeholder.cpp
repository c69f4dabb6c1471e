// Does nothing and reports success, since main returns 0.
int main(){}
